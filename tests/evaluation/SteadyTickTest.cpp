// Once every parameter is bound, a tick of looped triggers allocates nothing: the
// evaluation takes no copies and builds no strings.
#include "evaluation/EvaluationFixture.h"

#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScriptFileParser.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

namespace
{

std::atomic<bool> counting{false};
std::atomic<std::size_t> allocations{0};

} // namespace

// Counts the allocations of this test program while a test asks for it.
void* operator new(std::size_t size)
{
    if (counting.load())
    {
        ++allocations;
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size); memory != nullptr)
    {
        return memory;
    }
    throw std::bad_alloc();
}

// The library's own nothrow requests (a stable partition's scratch buffer) come here too, so that
// every pointer the deletes below free came from malloc.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (counting.load())
    {
        ++allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}

// Not inlined, so that the optimizer does not take operator new's pointer reaching free() in a
// caller for a mismatched pair: both sides are this file's.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace
{

using SteadyTickTest = evaluation::EvaluationFixture;

TEST_F(SteadyTickTest, LoopedTriggersOfVariablesListsAndTextsAllocateNothingOnceBound)
{
    script::MapScriptManager manager(false);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "steady_tick_script.txt";
    {
        std::ofstream file(path);
        file << "InitNewTrigger(Count, true, true);\nInitConditions();\n"
                "CompareValues(a, \"<\", 1000000);\nCompareValues(b\xA7, \">=\", 0);\nTimer(0);\n"
                "EntityListHasSize(crew, \">=\", 0);\nInitEffects();\n"
                "VariableModify(a, \"+\", 1, a, false);\nVariableModify(b\xA7, \"+\", 1, b\xA7, false);\n"
                "SetVariable(c, a);\n"
                "InitNewTrigger(Named, true, true);\nInitConditions();\nCompareValues(a, \">\", 0);\n"
                "InitEffects();\nActivateTrigger(svar(name), true);\n";
    }
    script::ScriptFileParser parser;
    const std::unique_ptr<script::Script> loaded(parser.LoadScript(path.string(), "Demo/steady.txt"));
    std::filesystem::remove(path);
    ASSERT_EQ(loaded->triggers.size(), 2u);
    handler->SetStringVariable("name", "Count");
    handler->SetScript(loaded.get());
    handler->StartScript(0);
    const qsf::JobArguments frame(handler->updateJobProxy.getJobId(), qsf::Time::fromMilliseconds(33));
    handler->Update(frame);

    allocations = 0;
    counting = true;
    for (int tick = 0; tick < 10; ++tick)
    {
        handler->Update(frame);
    }
    counting = false;

    EXPECT_EQ(allocations.load(), 0u);
    EXPECT_EQ(handler->GetNumericValue("a"), 11.0f);
    EXPECT_EQ(handler->GetNumericValue("c"), 11.0f);
    EXPECT_EQ(manager.globalNumericVariables.entries()[0].second, 11.0f);
    handler->SetScript(parsed.get());
}

} // namespace
