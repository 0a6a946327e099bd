#include "scenario/runtime/CommandGrammar.h"

#include <boost/fusion/include/adapt_struct.hpp>
#include <boost/phoenix/core.hpp>
#include <boost/phoenix/operator.hpp>
#include <boost/spirit/include/qi.hpp>

#include <vector>

namespace script::command_text
{

struct ParsedCommand
{
    std::string name;
    std::vector<std::string> arguments;
};

} // namespace script::command_text

BOOST_FUSION_ADAPT_STRUCT(script::command_text::ParsedCommand, name, arguments)

namespace script
{

namespace
{

namespace qi = boost::spirit::qi;
namespace standard = boost::spirit::standard;
using Iterator = std::string::const_iterator;

// Character sets rather than classification functions such as space: the section
// sign's bytes are negative chars, which the <cctype> tests must not see.
using Skipper = qi::char_set<boost::spirit::char_encoding::standard, false, false>;

class CommandGrammar : public qi::grammar<Iterator, command_text::ParsedCommand(), Skipper>
{
public:
    CommandGrammar() : CommandGrammar::base_type(command)
    {
        using qi::_1;
        using qi::_val;
        using qi::lit;

        // No lexeme here on purpose: the skipper runs between the characters, so
        // "Set Variable" reads as "SetVariable".
        name = +standard::char_("0-9a-zA-Z_!");
        bareWord = +standard::char_(".0-9a-zA-Z_\xC2\xA7");
        // Built letter by letter so blanks inside "svar(" are dropped too; the
        // closing parenthesis is not part of the result.
        variableReference = (lit('s') >> lit('v') >> lit('a') >> lit('r') >> lit('(') >> bareWord >>
                             lit(')'))[_val = std::string("svar(") + _1];
        quotedText = qi::raw[qi::lexeme[lit('"') >> *(standard::char_ - '"') >> lit('"')]];
        // hold[] so that a reference that fails half-way leaves nothing behind for
        // the bare word tried after it.
        argument = quotedText | qi::hold[variableReference] | bareWord;
        command = name >> lit('(') >> -(argument % lit(',')) >> lit(')') >> lit(';');
    }

private:
    qi::rule<Iterator, command_text::ParsedCommand(), Skipper> command;
    qi::rule<Iterator, std::string(), Skipper> name;
    qi::rule<Iterator, std::string(), Skipper> argument;
    qi::rule<Iterator, std::string(), Skipper> quotedText;
    qi::rule<Iterator, std::string(), Skipper> variableReference;
    qi::rule<Iterator, std::string(), Skipper> bareWord;
};

} // namespace

std::optional<std::string> matchCommand(const std::string& line)
{
    static const CommandGrammar grammar;
    static const Skipper whiteSpace(" \t\n\v\f\r");

    command_text::ParsedCommand parsed;
    Iterator first = line.begin();
    const bool matched = qi::phrase_parse(first, line.end(), grammar, whiteSpace, parsed);
    if (!matched || first != line.end())
    {
        return std::nullopt;
    }

    std::string text = parsed.name + "(";
    for (std::size_t i = 0; i < parsed.arguments.size(); ++i)
    {
        if (i > 0)
        {
            text += ',';
        }
        text += parsed.arguments[i];
    }
    return text;
}

} // namespace script
