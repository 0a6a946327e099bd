#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qsf
{

// A message id and up to three filters. A registration matches an emitted message
// with the same id whose filters agree with every filter the registration names.
class MessageConfiguration
{
public:
    explicit MessageConfiguration(std::uint32_t messageId) : mMessageId(messageId) {}
    MessageConfiguration(std::uint32_t messageId, std::uint64_t filter1)
        : mMessageId(messageId), mFilters{filter1}
    {
    }
    MessageConfiguration(std::uint32_t messageId, std::uint64_t filter1, std::uint64_t filter2)
        : mMessageId(messageId), mFilters{filter1, filter2}
    {
    }
    MessageConfiguration(std::uint32_t messageId, std::uint64_t filter1, std::uint64_t filter2,
                         std::uint64_t filter3)
        : mMessageId(messageId), mFilters{filter1, filter2, filter3}
    {
    }

    std::uint32_t getMessageId() const { return mMessageId; }
    const std::vector<std::uint64_t>& getFilters() const { return mFilters; }

    // Whether a message emitted with `emitted` reaches a registration made with this.
    bool matches(const MessageConfiguration& emitted) const;

private:
    std::uint32_t mMessageId;
    std::vector<std::uint64_t> mFilters;
};

} // namespace qsf
