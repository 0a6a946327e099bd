#include "scenario/effect/ondine/JsonEffects.h"

#include "scenario/effect/ondine/OndineHelpers.h"

#include "file/ContentFile.h"
#include "file/ReplacedFile.h"
#include "plugin/Log.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/ScriptFileLocation.h"
#include "scenario/runtime/UpdateBudget.h"
#include "json/CheckedJson.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script
{

namespace ondine
{

namespace
{
const char* const TREE_DESCRIPTION = "the name of the script's JSON tree, as written";
} // namespace

Effect* createCreateJsonRoot(const Tokens& tokens)
{
    auto* record = newRecord<CreateJsonRootEffect>(
        "JSON",
        "Create a new object of boost::property_tree::ptree,<br>It is required to write or read a json - "
        "file");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    return record;
}

Effect* createWriteJson(const Tokens& tokens)
{
    auto* record = newRecord<WriteJsonEffect>(
        "JSON", "Write the object of boost::property_tree::ptree into a json-file");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    record->jsonFile = readText(tokens, 2, "no_file", "JsonFile",
                                "path of the file inside the working folder (string variables replaced); "
                                "created or overwritten");
    return record;
}

Effect* createAddValueToRoot(const Tokens& tokens)
{
    auto* record = newRecord<AddValueToRootEffect>("JSON", "Add a new variable with value to a ptree-object");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    record->variable =
        readText(tokens, 2, "no_var", "Variable", "path of the value in the tree, its parts joined by dots");
    record->value = readText(tokens, 3, "", "Value", "the value (string variables replaced)");
    return record;
}

Effect* createAddValueListToRoot(const Tokens& tokens)
{
    auto* record =
        newRecord<AddValueListToRootEffect>("JSON", "Add a new valueList to a ptree-object (see our Wiki)");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    record->variable = readText(tokens, 2, "no_var", "Variable",
                                "path at which the array is added, its parts joined by dots");
    record->valueList = readText(tokens, 3, "no_list", "ValueList", "the name of the value list to copy");
    return record;
}

Effect* createAddValueToValueList(const Tokens& tokens)
{
    auto* record = newRecord<AddValueToValueListEffect>(
        "JSON", "add a certain value to a valueList, not existing valueLists are created,<br>a valueList can "
                "contain an endless count of values");
    record->valueList = readText(tokens, 1, "no_list", "ValueList", "the name of the value list");
    record->value = readText(tokens, 2, "no_value", "Value", "the text to add (string variables replaced)");
    return record;
}

Effect* createReadJson(const Tokens& tokens)
{
    auto* record =
        newRecord<ReadJsonEffect>("JSON", "Read a json-file into the object of boost::property_tree::ptree");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    record->fileName =
        readText(tokens, 2, "no_file", "FileName",
                 "path of the JSON file inside the working folder (string variables replaced)");
    return record;
}

Effect* createGetValueFromJson(const Tokens& tokens)
{
    auto* record =
        newRecord<GetValueFromJsonEffect>("JSON", "Get a value out of a boost::property_tree::ptree-object");
    record->root = readText(tokens, 1, "no_root", "Property Tree Root", TREE_DESCRIPTION);
    record->variable = readText(tokens, 2, "no_var", "Variable",
                                "path of the value (or of the array) in the tree, its parts joined by dots");
    record->saveVariable = readText(tokens, 3, "no_var", "SaveVariable",
                                    "the variable, entity list or value list that receives the result");
    record->dataType = readText(tokens, 4, "std::string", "DatatType",
                                "std::string, bool, uint64, or anything else for a number");
    record->isList = readFlag(tokens, 5, false, "isList");
    return record;
}

} // namespace ondine

namespace
{

namespace pt = boost::property_tree;
using ondine::missing;

// Where a file a script names lies, or nothing, after a line, when it leaves the folders
// scripts may use.
std::optional<ScriptFileLocation> locatedFile(const char* recordType, const std::string& path)
{
    std::optional<ScriptFileLocation> location = locateScriptFile(path);
    if (!location)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, recordType << ": the file " << path
                                                 << " is outside the working folder and is not used");
    }
    return location;
}

// boost.property_tree follows and builds a path one call level per part, and copies
// and frees the tree it built the same way, so a path is held to the depth the JSON
// reader allows; a deeper one is refused, with a line, before the tree is touched.
// A value at a path of N parts is written N levels deep, so such a path may have as
// many parts as the reader nests levels.
constexpr std::size_t MAX_VALUE_PATH_PARTS = vellumrun::json::MAX_NESTING_DEPTH;
// A list's values are written one level below its path, in the list's array: its path
// has one part fewer, so that ReadJson reads back whatever WriteJson wrote.
constexpr std::size_t MAX_LIST_PATH_PARTS = vellumrun::json::MAX_NESTING_DEPTH - 1;

bool refusedTreePath(const char* recordType, const Parameter& root, const Parameter& path,
                     std::size_t maximumParts)
{
    const std::size_t parts =
        static_cast<std::size_t>(std::count(path.text().begin(), path.text().end(), '.')) + 1;
    if (parts <= maximumParts)
    {
        return false;
    }
    VELLUMRUN_LOG(qsf::LOG_ERROR, recordType << ": the path into the tree " << root << " has " << parts
                                             << " parts, more than " << maximumParts << ", and is not used");
    return true;
}

// The whole text is written only once the tree has been turned into JSON, and takes the
// file's place only once it is written whole, so a tree that cannot be written or a write
// that fails leaves a file of that name as it was. A text the reader would refuse as too
// large is not written.
void writeTree(const ScriptFileLocation& file, const std::string& path, const pt::ptree& tree)
{
    std::ostringstream text;
    pt::write_json(text, tree, true);
    std::string error = file.error;
    const std::string written = text.str();
    if (!file.folder || !vellumrun::file::withinSizeLimit(written.size(), error) ||
        !vellumrun::file::replaceFile(file.folder.get(), file.name, written, error))
    {
        throw pt::json_parser_error(error, path, 0);
    }
}

// The file open for reading, its size known before it is read. A link as the file's own name is not
// followed: it could lead anywhere.
vellumrun::file::ContentFile openTreeFile(const ScriptFileLocation& file, const std::string& path)
{
    std::string error = file.error;
    if (file.folder)
    {
        if (std::optional<vellumrun::file::ContentFile> opened = vellumrun::file::ContentFile::open(
                file.folder.get(), file.name, vellumrun::file::LastLink::REFUSE, error))
        {
            return std::move(*opened);
        }
    }
    throw pt::json_parser_error(error, path, 0);
}

void readTree(vellumrun::file::ContentFile& file, const std::string& path, pt::ptree& tree)
{
    std::string error;
    std::string text;
    if (file.readAll(text, error))
    {
        vellumrun::json::readJsonText(text, path, tree);
        return;
    }
    throw pt::json_parser_error(error, path, 0);
}

// The tree effects change the stored tree in place, at a cost in proportion to the path
// and the value, never to the tree, and each change is whole or none: the part of a path
// that is missing is built apart and hung on with one insertion, which either happens or
// throws and leaves the tree as it was.

// The steps of a path as the tree library takes them.
std::vector<std::string> pathSteps(const std::string& path)
{
    std::vector<std::string> steps;
    pt::ptree::path_type rest(path);
    while (!rest.empty())
    {
        steps.push_back(rest.reduce());
    }
    return steps;
}

// The node at the path, each step to the first child of that key, or null.
pt::ptree* findNode(pt::ptree& tree, const std::string& path)
{
    pt::ptree* node = &tree;
    for (const std::string& step : pathSteps(path))
    {
        const auto found = node->find(step);
        if (found == node->not_found())
        {
            return nullptr;
        }
        node = &found->second;
    }
    return node;
}

// Where a leaf is put at the end of a path, as the tree library's put_child (`replace`) and
// add_child do: the steps that exist are followed, the missing ones created. A path that is empty or
// ends in a dot ends in a step with an empty key there.
class Attachment
{
public:
    Attachment(pt::ptree& tree, const std::string& path, bool replace) : mSteps(pathSteps(path))
    {
        if (path.empty() || path.back() == '.')
        {
            mSteps.emplace_back();
        }
        mParent = &tree;
        for (; mStep + 1 < mSteps.size(); ++mStep)
        {
            const auto found = mParent->find(mSteps[mStep]);
            if (found == mParent->not_found())
            {
                break;
            }
            mParent = &found->second;
        }
        if (replace && mStep + 1 == mSteps.size())
        {
            const auto found = mParent->find(mSteps[mStep]);
            mReplaced = found != mParent->not_found() ? &found->second : nullptr;
        }
    }

    // What the tree keeps more once `leaf` is there, and what it keeps no more.
    std::size_t addedBytes(const pt::ptree& leaf) const
    {
        if (mReplaced != nullptr)
        {
            return KeptTree::bytesOf(leaf);
        }
        std::size_t bytes = KeptTree::bytesOf(leaf);
        for (std::size_t step = mStep; step < mSteps.size(); ++step)
        {
            bytes += KeptTree::nodeBytes(mSteps[step], "");
        }
        return bytes;
    }
    std::size_t replacedBytes() const { return mReplaced != nullptr ? KeptTree::bytesOf(*mReplaced) : 0; }

    // Hangs it on with one insertion, which either happens or throws and leaves the tree as it was.
    void put(const pt::ptree& leaf)
    {
        if (mReplaced != nullptr)
        {
            *mReplaced = leaf;
            return;
        }
        if (mStep + 1 == mSteps.size())
        {
            mParent->push_back(pt::ptree::value_type(mSteps[mStep], leaf));
            return;
        }
        pt::ptree branch;
        pt::ptree* end = &branch;
        for (std::size_t missing = mStep + 1; missing + 1 < mSteps.size(); ++missing)
        {
            end = &end->push_back(pt::ptree::value_type(mSteps[missing], pt::ptree()))->second;
        }
        end->push_back(pt::ptree::value_type(mSteps.back(), leaf));
        mParent->push_back(pt::ptree::value_type(mSteps[mStep], branch));
    }

private:
    std::vector<std::string> mSteps;
    pt::ptree* mParent = nullptr;
    std::size_t mStep = 0;
    pt::ptree* mReplaced = nullptr;
};

// Puts `leaf` at the path when the scripts may keep what it adds, and counts it with the tree.
void keepAttached(std::string_view effect, KeptTree& tree, const std::string& path, const pt::ptree& leaf,
                  bool replace)
{
    Attachment attachment(tree, path, replace);
    const std::size_t added = attachment.addedBytes(leaf);
    const std::size_t replaced = attachment.replacedBytes();
    if (!UpdateBudget::get().takeKeptText(effect, added, replaced))
    {
        return;
    }
    attachment.put(leaf);
    tree.kept().change(added, replaced);
}

} // namespace

void ScenarioEffects_Ondine::CreateJsonRoot(ondine::CreateJsonRootEffect& record, const EffectContext&)
{
    if (missing(record.root, "no_root", "CreateJsonRootEffect::RootName was not found"))
    {
        return;
    }
    handler->SetJsonRoot(record.root.text(), pt::ptree());
}

void ScenarioEffects_Ondine::WriteJson(ondine::WriteJsonEffect& record, const EffectContext&)
{
    if (missing(record.root, "no_root", "WriteJsonEffect::RootName was not found"))
    {
        return;
    }
    const std::string path = record.jsonFile.resolvedText(*handler);
    const pt::ptree& tree = handler->jsonRoots.getOrCreate(record.root.text());
    if (path == "no_file")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "WriteJsonEffect::FileName was not found");
        return;
    }
    const std::optional<ScriptFileLocation> file = locatedFile("WriteJsonEffect", path);
    if (!file)
    {
        return;
    }
    // Turning a tree into JSON walks its values and writes the bytes of their keys and texts.
    const KeptTree::Extent extent = KeptTree::extentOf(tree);
    if (!takeFileWork(record, extent.bytes,
                      workRuns(Work::TREE_VALUES, extent.nodes) +
                          workRuns(Work::JSON_BYTES_WRITTEN, extent.bytes)))
    {
        return;
    }
    try
    {
        writeTree(*file, path, tree);
    }
    catch (const std::exception& error)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "WriteJsonEffect: cant write the tree "
                                          << record.root << " into " << path << ": " << error.what());
    }
}

void ScenarioEffects_Ondine::ReadJson(ondine::ReadJsonEffect& record, const EffectContext&)
{
    if (missing(record.root, "no_root", "ReadJsonEffect::RootName was not found"))
    {
        return;
    }
    const std::string path = record.fileName.resolvedText(*handler);
    if (path == "no_file")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ReadJsonEffect::fileName was not found");
        return;
    }
    // Created empty when missing, also when the file cannot be read.
    handler->jsonRoots.getOrCreate(record.root.text());
    const std::optional<ScriptFileLocation> file = locatedFile("ReadJsonEffect", path);
    if (!file)
    {
        return;
    }
    // Parsed apart, so a file that cannot be read leaves the tree as it was.
    pt::ptree tree;
    try
    {
        vellumrun::file::ContentFile opened = openTreeFile(*file, path);
        if (!takeFileWork(record, opened.size(), workRuns(Work::JSON_BYTES_READ, opened.size())))
        {
            return;
        }
        readTree(opened, path, tree);
    }
    catch (const std::exception& error)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ReadJsonEffect: cant read " << path << " into the tree " << record.root
                                                                   << ": " << error.what());
        return;
    }
    KeptTree& held = handler->jsonRoots.getOrCreate(record.root.text());
    if (const std::size_t bytes = KeptTree::bytesOf(tree);
        UpdateBudget::get().mayKeepText(record.name.str(), bytes, held.kept().bytes()))
    {
        held.replace(std::move(tree), bytes);
    }
}

void ScenarioEffects_Ondine::AddValueToRoot(ondine::AddValueToRootEffect& record, const EffectContext&)
{
    if (missing(record.root, "no_root", "AddValueToRootEffect::RootName was not found") ||
        missing(record.variable, "no_var", "AddValueToRootEffect::VaraibleName was not found") ||
        refusedTreePath("AddValueToRootEffect", record.root, record.variable, MAX_VALUE_PATH_PARTS))
    {
        return;
    }
    const std::string value = record.value.resolvedText(*handler);
    KeptTree& tree = handler->jsonRoots.getOrCreate(record.root.text());
    // As the tree library's put sets it: an existing node keeps its children and gets the value
    // as its text.
    pt::ptree* replaced = findNode(tree, record.variable.text());
    if (replaced == nullptr)
    {
        keepAttached(record.name.str(), tree, record.variable.text(), pt::ptree(value), true);
        return;
    }
    if (UpdateBudget::get().takeKeptText(record.name.str(), value.size(), replaced->data().size()))
    {
        tree.kept().change(value.size(), replaced->data().size());
        replaced->data() = value;
    }
}

void ScenarioEffects_Ondine::AddValueListToRoot(ondine::AddValueListToRootEffect& record,
                                                const EffectContext&)
{
    if (missing(record.root, "no_root", "AddValueListToRootEffect::RootName was not found") ||
        missing(record.variable, "no_var", "AddValueListToRootEffect::VariableName was not found") ||
        missing(record.valueList, "no_list", "AddValueListToRootEffect::ValueList was not found") ||
        refusedTreePath("AddValueListToRootEffect", record.root, record.variable, MAX_LIST_PATH_PARTS))
    {
        return;
    }
    KeptTree& tree = handler->jsonRoots.getOrCreate(record.root.text());
    const ValueList& values = handler->valueLists.getOrCreate(record.valueList.text());
    spendWork(Work::TREE_VALUES, values.size());
    pt::ptree array;
    for (const std::string& value : values)
    {
        array.push_back(pt::ptree::value_type("", pt::ptree(value)));
    }
    // Added beside a child of the same key, never in its place.
    keepAttached(record.name.str(), tree, record.variable.text(), array, false);
}

void ScenarioEffects_Ondine::AddValueToValueList(ondine::AddValueToValueListEffect& record,
                                                 const EffectContext&)
{
    if (missing(record.valueList, "no_list", "AddValueToValueListEffect::ValueListName was not found"))
    {
        return;
    }
    std::string value = record.value.resolvedText(*handler);
    if (value == "no_value")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "AddValueToValueListEffect::Value was not found");
        return;
    }
    // A list holds each value once: a value it holds keeps no more text.
    ValueList& list = handler->valueLists.getOrCreate(record.valueList.text());
    if (!list.contains(value) &&
        UpdateBudget::get().takeKeptText(record.name.str(), ValueList::bytesOf(value), 0))
    {
        list.add(std::move(value));
    }
}

void ScenarioEffects_Ondine::GetValueFromJson(ondine::GetValueFromJsonEffect& record, const EffectContext&)
{
    if (missing(record.root, "no_root", "GetValueFromJsonEffect::RootName was not found") ||
        missing(record.variable, "no_var", "GetValueFromJsonEffect::Variable was not found") ||
        missing(record.saveVariable, "no_var", "GetValueFromJsonEffect::SaveVariable was not found") ||
        refusedTreePath("GetValueFromJsonEffect", record.root, record.variable, MAX_VALUE_PATH_PARTS))
    {
        return;
    }
    // Nothing below adds a tree, so the reference holds.
    const pt::ptree& tree = handler->jsonRoots.getOrCreate(record.root.text());
    const std::string& path = record.variable.text();
    const std::string& target = record.saveVariable.text();
    constexpr std::uint64_t NO_ID = ~std::uint64_t(0);
    if (!record.isList)
    {
        if (record.dataType == "std::string")
        {
            handler->WriteStringVariable(record.name.str(), target, tree.get<std::string>(path, ""));
        }
        else if (record.dataType == "bool")
        {
            handler->SetBoolVariable(target, tree.get<bool>(path, false));
        }
        else if (record.dataType == "uint64")
        {
            handler->ClearEntityList(target, false);
            handler->AddEntityToList(target, tree.get<std::uint64_t>(path, NO_ID));
        }
        else
        {
            handler->SetNumericVariable(target, tree.get<float>(path, 0.0f));
        }
        return;
    }
    if (!(record.dataType == "std::string") && !(record.dataType == "uint64"))
    {
        return;
    }
    const boost::optional<const pt::ptree&> array = tree.get_child_optional(path);
    if (!array)
    {
        // The list keeps what it held.
        VELLUMRUN_LOG(qsf::LOG_ERROR,
                      "GetValueFromJsonEffect: the tree " << record.root << " has no array at " << path);
        return;
    }
    spendWork(Work::TREE_VALUES, array->size());
    if (record.dataType == "std::string")
    {
        // Refused whole, so the list keeps what it held; asked for a value held twice as for two.
        std::size_t bytes = 0;
        for (const pt::ptree::value_type& element : *array)
        {
            bytes += ValueList::bytesOf(element.second.data());
        }
        ValueList& values = handler->valueLists.getOrCreate(target);
        if (!UpdateBudget::get().takeKeptText(record.name.str(), bytes, values.kept().bytes()))
        {
            return;
        }
        values.clear();
        for (const pt::ptree::value_type& element : *array)
        {
            values.add(element.second.data());
        }
        return;
    }
    handler->ClearEntityList(target, false);
    std::vector<std::uint64_t> ids;
    for (const pt::ptree::value_type& element : *array)
    {
        ids.push_back(getParameter<uint64>(std::vector<std::string>{element.second.data()}, 0, NO_ID,
                                           "uint64 from JSON", ""));
    }
    addEntitiesToList(*handler, target, ids);
}

} // namespace script
