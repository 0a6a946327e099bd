#pragma once

#include "EffectsFixture.h"

#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioEffects.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace effects_testing
{

// An effect of a set in the factory's order: its category and its parameters as the
// documentation lists them, "type:keyword=default" joined by '|' (s string, b bool,
// i int, f float, u uint64).
struct Vocabulary
{
    std::string name;
    std::string category;
    std::string parameters;
};

// What the documentation lists of one effect: its parameters in the form above, and
// how many of each type it declares.
struct ParameterListing
{
    std::string parameters;
    std::map<std::string, int> countsByType;
};

inline ParameterListing listParameters(const script::DictionaryEntry& entry)
{
    ParameterListing listing;
    std::ostringstream listed;
    for (std::size_t index = 0; index < entry.parameters.size(); ++index)
    {
        const script::ParameterInfo& parameter = entry.parameters[index];
        const std::string letter = parameter.type == "uint64" ? "u" : parameter.type.substr(0, 1);
        listed << (index > 0 ? "|" : "") << letter << ':' << parameter.name << '=' << parameter.defaultValue;
        ++listing.countsByType[parameter.type];
    }
    listing.parameters = listed.str();
    return listing;
}

// Creates the effect through the set's factory in documentation mode and gives its
// dictionary entry; the caller owns the record.
template <typename Set> script::DictionaryEntry document(const std::string& name, script::Effect*& record)
{
    script::documentationDictionary.clear();
    script::DictionaryEntry opened;
    opened.name = name;
    script::documentationDictionary.push_back(opened);
    script::documentationMode = true;
    record = Set::CreateEffect({name});
    script::documentationMode = false;
    script::DictionaryEntry entry = script::documentationDictionary.back();
    script::documentationDictionary.clear();
    return entry;
}

// The set's table lists the names in this order, and the runtime's factory makes each
// name's record with its category.
template <typename Set> void expectVocabulary(const std::vector<Vocabulary>& names)
{
    const auto& entries = Set::table().getEntries();
    ASSERT_EQ(entries.size(), names.size());
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        const Vocabulary& effect = names[index];
        EXPECT_EQ(entries[index].name, effect.name);
        const std::unique_ptr<script::Effect> record(script::ScenarioEffects::CreateEffect({effect.name}));
        ASSERT_NE(record, nullptr) << effect.name;
        EXPECT_EQ(record->name, effect.name);
        EXPECT_EQ(record->category, effect.category) << effect.name;
    }
}

// Each effect's parameters as the documentation lists them, in declaration order; gives
// how many parameters of each type the effects declare together.
template <typename Set>
std::map<std::string, int> expectDocumentedParameters(const std::vector<Vocabulary>& names)
{
    std::map<std::string, int> countsByType;
    for (const Vocabulary& effect : names)
    {
        script::Effect* record = nullptr;
        const script::DictionaryEntry entry = document<Set>(effect.name, record);
        const std::unique_ptr<script::Effect> owned(record);
        EXPECT_NE(record, nullptr) << effect.name;
        const ParameterListing listing = listParameters(entry);
        EXPECT_EQ(listing.parameters, effect.parameters) << effect.name;
        for (const auto& [type, count] : listing.countsByType)
        {
            countsByType[type] += count;
        }
    }
    return countsByType;
}

// An effect's description and its parameters' descriptions, as the documentation has them.
struct DocumentedTexts
{
    std::string name;
    std::string description;
    std::vector<std::string> parameterDescriptions;
};

template <typename Set> void expectDocumentedTexts(const std::vector<DocumentedTexts>& effects)
{
    for (const DocumentedTexts& effect : effects)
    {
        script::Effect* record = nullptr;
        const script::DictionaryEntry entry = document<Set>(effect.name, record);
        ASSERT_NE(record, nullptr) << effect.name;
        const std::unique_ptr<script::Effect> owned(record);
        EXPECT_EQ(record->description, effect.description) << effect.name;
        std::vector<std::string> descriptions;
        for (const script::ParameterInfo& parameter : entry.parameters)
        {
            descriptions.push_back(parameter.description);
        }
        EXPECT_EQ(descriptions, effect.parameterDescriptions) << effect.name;
    }
}

// A set's vocabulary tests: records made through the runtime, run as a trigger runs them.
class VocabularyFixture : public EffectsFixture
{
protected:
    // A built name runs in its set; any other reaches the runtime's not-found line.
    template <typename Set>
    void expectOnlyBuiltNamesRun(const std::vector<Vocabulary>& names, const std::set<std::string>& built)
    {
        for (const Vocabulary& effect : names)
        {
            script::Effect* record = create({effect.name});
            ASSERT_NE(record, nullptr) << effect.name;
            const bool isBuilt = built.count(effect.name) == 1;
            log().clear();
            EXPECT_EQ(Set(handler).ExecuteEffect(record), isBuilt) << effect.name;
            run(std::vector<script::Effect*>{record});
            EXPECT_EQ(countLogLines("[MS] Error: Effect " + effect.name + " was not found"),
                      isBuilt ? 0u : 1u)
                << effect.name;
        }
    }
};

} // namespace effects_testing
