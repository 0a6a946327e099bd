/*
 * Checks the string hash three ways. First, fixed text and expected 32-bit value pairs. Second, a
 * hash computed at compile time must equal one computed at run time from a std::string. Third, a
 * NamedIdentifier must carry the hash of its name and make that name findable again through the
 * StringHashManager.
 */
#include "qsf/base/StringHash.h"
#include "qsf/base/NamedIdentifier.h"
#include "qsf/base/StringHashManager.h"

#include <gtest/gtest.h>

namespace
{

struct HashVector
{
    const char* text;
    std::uint32_t hash;
};

// FNV-1a over the bytes and the terminating zero, bytes sign-extended.
TEST(StringHash, MatchesKnownVectors)
{
    const HashVector vectors[] = {
        {"", 0x050c5d1fu},
        {"a", 0x2b24d044u},
        {"script::SmokeComponent", 0x5d540d96u},
        {"\xC2\xA7var", 0x999a5939u},
    };
    for (const auto& vector : vectors)
    {
        // The input text is streamed after the failure message in quotes, so a mismatch names the
        // vector it came from.
        EXPECT_EQ(qsf::StringHash(vector.text).getHash(), vector.hash) << '"' << vector.text << '"';
    }
}

TEST(StringHash, IsTheSameFromEveryTextForm)
{
    // Declaring the result constexpr forces the const char* form to be evaluated at compile time,
    // so this line alone proves the hash works in constant expressions.
    constexpr std::uint32_t atCompileTime = qsf::StringHash("move::SetCampPropertyAction");
    EXPECT_EQ(qsf::StringHash(std::string("move::SetCampPropertyAction")).getHash(), atCompileTime);
}

TEST(NamedIdentifier, RegistersItsNameWithTheHost)
{
    const qsf::NamedIdentifier identifier("test::SomeIdentifier");
    EXPECT_EQ(identifier.getHash(), qsf::StringHash("test::SomeIdentifier").getHash());
    const std::string* name = qsf::StringHashManager::getStringByHash(identifier.getHash());
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(*name, "test::SomeIdentifier");
}

} // namespace
