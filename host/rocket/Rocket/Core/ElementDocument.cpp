/*
 * Loads a markup file into an element tree whose root is a document titled after the last segment
 * of its source URL. LoadFile reads and parses the file with pugixml and takes the body node, or
 * the root element when there is none. It rejects markup nested past the depth limit, copies the
 * body's attributes onto the document and hands the body's children to
 * MarkupReader::appendChildren.
 */
#include "Rocket/Core/ElementDocument.h"

#include "Rocket/Core/MarkupReader.h"
#include "file/ContentFile.h"
#include "markup/MarkupDepth.h"
#include "qsf/log/HostWarning.h"

#include <pugixml.hpp>

namespace Rocket::Core
{

ElementDocument::ElementDocument(String sourceUrl) : Element("body"), mSourceUrl(std::move(sourceUrl))
{
    const std::size_t slash = mSourceUrl.find_last_of('/');
    // With no slash the whole URL is the title; for "ui/menu.rml" it is "menu.rml".
    mTitle = slash == String::npos ? mSourceUrl : mSourceUrl.substr(slash + 1);
}

std::unique_ptr<ElementDocument> ElementDocument::LoadFile(const String& path, const String& sourceUrl)
{
    std::string text;
    std::string error;
    if (!vellumrun::file::readContentFile(path, text, error))
    {
        qsf::logHostError(sourceUrl + ": " + error + ", not loaded");
        return nullptr;
    }
    pugi::xml_document markup;
    if (!markup.load_buffer(text.data(), text.size()))
    {
        // A parse failure returns null without a log line, unlike a read failure or too deep
        // nesting.
        return nullptr;
    }
    // The body holds the document's elements; a file without one holds them at its root.
    pugi::xml_node body =
        markup.find_node([](const pugi::xml_node& node) { return std::string_view(node.name()) == "body"; });
    if (!body)
    {
        body = markup.document_element();
    }
    // Checked before any element is built, so appendChildren always gets a tree that fits below
    // the document.
    if (vellumrun::markup::levelsBelow(body) > vellumrun::markup::MAX_NESTING_DEPTH)
    {
        qsf::logHostError(sourceUrl + ": the markup nests deeper than " +
                          std::to_string(vellumrun::markup::MAX_NESTING_DEPTH) + " levels and is not loaded");
        return nullptr;
    }
    auto document = std::make_unique<ElementDocument>(sourceUrl);
    for (const pugi::xml_attribute& attribute : body.attributes())
    {
        document->SetAttribute(attribute.name(), attribute.value());
    }
    MarkupReader::appendChildren(*document, body);
    return document;
}

} // namespace Rocket::Core
