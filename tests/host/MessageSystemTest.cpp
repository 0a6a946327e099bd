/*
 * Tests the message system: MessageProxy registrations keyed by a MessageConfiguration of a
 * message id and filters, emitMessage delivering to the registrations that match, parameters and a
 * response passed through a handler, and changes made to registrations while a message is being
 * delivered. The last tests check a handler emitting a message of its own and the delivery order
 * after registrations leave and come back.
 */
#include "testing/HostFixture.h"

#include "qsf/base/StringHash.h"
#include "qsf/message/MessageProxy.h"

#include <memory>
#include <vector>

namespace
{

using MessageSystemTest = host::testing::HostFixture;

// Message ids are the StringHash of a name, kept as 32 bits.
const std::uint32_t MESSAGE = qsf::StringHash("test::Message");
const std::uint32_t OTHER_MESSAGE = qsf::StringHash("test::OtherMessage");

TEST_F(MessageSystemTest, DeliversToRegistrationsWhoseFiltersMatch)
{
    struct Case
    {
        qsf::MessageConfiguration registration;
        bool delivered;
    };
    // The message is emitted with filters 7 and 8: a registration matches when each filter it
    // gives equals the emitted one at the same place, so 8 first or a third filter 9 fails, and
    // fewer filters still match.
    const std::vector<Case> cases = {
        {qsf::MessageConfiguration(MESSAGE), true},
        {qsf::MessageConfiguration(MESSAGE, 7), true},
        {qsf::MessageConfiguration(MESSAGE, 7, 8), true},
        {qsf::MessageConfiguration(MESSAGE, 8), false},
        {qsf::MessageConfiguration(MESSAGE, 7, 8, 9), false},
        {qsf::MessageConfiguration(OTHER_MESSAGE), false},
    };
    std::vector<int> delivered(cases.size(), 0);
    std::vector<std::unique_ptr<qsf::MessageProxy>> proxies;
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        proxies.push_back(std::make_unique<qsf::MessageProxy>());
        // index is captured by value, so each handler counts into its own slot.
        proxies.back()->registerAt(cases[index].registration,
                                   [&delivered, index](const qsf::MessageParameters&)
                                   { ++delivered[index]; });
    }

    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE, 7, 8));

    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        EXPECT_EQ(delivered[index], cases[index].delivered ? 1 : 0) << "registration " << index;
    }
}

TEST_F(MessageSystemTest, HandlerReadsFiltersAndParametersAndSetsTheResponse)
{
    qsf::MessageProxy proxy;
    std::uint64_t secondFilter = 0;
    std::string text;
    proxy.registerAt(qsf::MessageConfiguration(MESSAGE),
                     [&](const qsf::MessageParameters& parameters)
                     {
                         // Filters are numbered from 1, so filter 2 is the 42 emitted below; a
                         // filter never given, as 4, reads 0.
                         secondFilter = parameters.getFilter(2);
                         parameters.getParameter("Message", text);
                         // The response is set on the same parameters object the caller passed to
                         // emitMessage, which reads it back afterwards.
                         parameters.setResponse(true);
                     });
    qsf::MessageParameters parameters;
    parameters.setParameter<std::string>("Message", "hello");
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE, 1, 42), parameters);

    EXPECT_EQ(secondFilter, 42u);
    EXPECT_EQ(text, "hello");
    bool response = false;
    EXPECT_TRUE(parameters.getResponse(response));
    EXPECT_TRUE(response);
    EXPECT_EQ(parameters.getFilter(4), 0u);
    int wrongType = 0;
    // The stored string cannot be read as an int, so getParameter returns false.
    EXPECT_FALSE(parameters.getParameter("Message", wrongType));
}

TEST_F(MessageSystemTest, HandlerMayUnregisterItselfDestroyOthersAndRegisterNewOnes)
{
    int selfCalls = 0;
    int victimCalls = 0;
    int addedCalls = 0;
    qsf::MessageProxy self;
    auto victim = std::make_unique<qsf::MessageProxy>();
    qsf::MessageProxy added;
    // In one delivery self leaves, destroys victim before victim's turn, and registers added,
    // which only runs from the next emission.
    self.registerAt(qsf::MessageConfiguration(MESSAGE),
                    [&](const qsf::MessageParameters&)
                    {
                        ++selfCalls;
                        self.unregister();
                        victim.reset();
                        added.registerAt(qsf::MessageConfiguration(MESSAGE),
                                         [&](const qsf::MessageParameters&) { ++addedCalls; });
                    });
    victim->registerAt(qsf::MessageConfiguration(MESSAGE),
                       [&](const qsf::MessageParameters&) { ++victimCalls; });

    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(victimCalls, 0);
    EXPECT_EQ(addedCalls, 0);

    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE));
    EXPECT_EQ(selfCalls, 1);
    EXPECT_EQ(addedCalls, 1);
}

TEST_F(MessageSystemTest, HandlerMayEmitAnotherMessage)
{
    int innerCalls = 0;
    qsf::MessageProxy outer;
    qsf::MessageProxy inner;
    // outer emits OTHER_MESSAGE from inside its handler, so inner runs during the first emission
    // and both emissions are recorded.
    outer.registerAt(qsf::MessageConfiguration(MESSAGE), [&](const qsf::MessageParameters&)
                     { host().getMessageSystem().emitMessage(qsf::MessageConfiguration(OTHER_MESSAGE)); });
    inner.registerAt(qsf::MessageConfiguration(OTHER_MESSAGE),
                     [&](const qsf::MessageParameters&) { ++innerCalls; });
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE));
    EXPECT_EQ(innerCalls, 1);
    EXPECT_EQ(host().getMessageSystem().getEmittedMessages().size(), 2u);
}

// Registrations leave from anywhere in the order and come back at its end, wherever they stood.
TEST_F(MessageSystemTest, DeliversInRegistrationOrderAfterRegistrationsLeaveAndComeBack)
{
    std::vector<char> calls;
    qsf::MessageProxy proxies[4];
    // Each proxy's handler pushes its letter, a to d by index.
    const auto registerProxy = [&](int index)
    {
        proxies[index].registerAt(qsf::MessageConfiguration(MESSAGE),
                                  [&calls, index](const qsf::MessageParameters&)
                                  { calls.push_back(static_cast<char>('a' + index)); });
    };
    for (int index = 0; index < 4; ++index)
    {
        registerProxy(index);
    }
    proxies[1].unregister();
    proxies[3].unregister();
    registerProxy(1);
    // proxies[0] registers again while still registered: its old place goes and it comes back at
    // the end, giving c, b, a and a count of 3, not 4.
    registerProxy(0);

    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(MESSAGE));
    EXPECT_EQ(calls, (std::vector<char>{'c', 'b', 'a'}));
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(MESSAGE), 3u);
    // The registry holds only the three live registrations, none for the ones that left.
    EXPECT_EQ(host().getMessageSystem().getRegistry().getEntries().size(), 3u);
}

} // namespace
