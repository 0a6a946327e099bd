#pragma once

#include <cstdint>
#include <functional>

namespace script
{

class ScenarioHandler;

// Tells its owner when any scenario handler goes, for as long as the watch lives, so
// that a GUI object holding a handler pointer can drop it before a click reaches it.
class HandlerWatch
{
public:
    explicit HandlerWatch(std::function<void(ScenarioHandler*)> onHandlerGone);
    ~HandlerWatch();
    HandlerWatch(const HandlerWatch&) = delete;
    HandlerWatch& operator=(const HandlerWatch&) = delete;

private:
    std::uint32_t mListenerId;
};

} // namespace script
