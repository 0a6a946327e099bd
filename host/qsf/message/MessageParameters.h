#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qsf
{

// What travels with a message: its filters (filled in when it is emitted), named
// parameters of any type, and a response that a handler may set.
class MessageParameters
{
public:
    // Filters count from 1, as messages name them; zero when the message has fewer.
    std::uint64_t getFilter(std::size_t number) const;
    bool hasFilter(std::size_t number) const { return number >= 1 && number <= mFilters.size(); }
    std::size_t getFilterCount() const { return mFilters.size(); }
    void setFilters(const std::vector<std::uint64_t>& filters) { mFilters = filters; }

    template <typename T> void setParameter(const std::string& name, const T& value)
    {
        mParameters[name] = value;
    }
    bool hasParameter(const std::string& name) const { return mParameters.count(name) != 0; }
    // False (leaving `value` alone) when the parameter is missing or of another type.
    template <typename T> bool getParameter(const std::string& name, T& value) const
    {
        const auto found = mParameters.find(name);
        if (found == mParameters.end())
        {
            return false;
        }
        const T* stored = std::any_cast<T>(&found->second);
        if (stored == nullptr)
        {
            return false;
        }
        value = *stored;
        return true;
    }

    template <typename T> void setResponse(const T& value) const { mResponse = value; }
    bool hasResponse() const { return mResponse.has_value(); }
    template <typename T> bool getResponse(T& value) const
    {
        const T* stored = std::any_cast<T>(&mResponse);
        if (stored == nullptr)
        {
            return false;
        }
        value = *stored;
        return true;
    }

private:
    std::vector<std::uint64_t> mFilters;
    std::map<std::string, std::any> mParameters;
    mutable std::any mResponse;
};

} // namespace qsf
