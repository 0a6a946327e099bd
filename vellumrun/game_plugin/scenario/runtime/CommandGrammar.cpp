#include "scenario/runtime/CommandGrammar.h"

#include <boost/phoenix/core.hpp>
#include <boost/phoenix/function.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/spirit/include/qi.hpp>
// Needs the rest of qi first.
#include <boost/spirit/home/qi/copy.hpp>

#include <cstddef>

namespace script
{

namespace
{

namespace qi = boost::spirit::qi;
namespace standard = boost::spirit::standard;
using Iterator = std::string::const_iterator;
using Range = boost::iterator_range<Iterator>;
using Tokens = std::vector<std::string>;

bool isWhiteSpace(char c)
{
    // Every white-space character is at most a blank, so most characters take one test.
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
}

// White space may stand between any two characters outside quoted text and means
// nothing there: "Set Variable" is the name "SetVariable", "s v a r (" starts a
// reference. Only a double quote can open quoted text and the next one closes it,
// so dropping that white space up front lets the grammar take every name and word
// as one piece of the line.
void dropWhiteSpaceOutsideQuotes(const std::string& line, std::string& compact)
{
    compact.resize(line.size());
    char* out = compact.data();
    bool insideQuotes = false;
    for (const char c : line)
    {
        if (c == '"')
        {
            insideQuotes = !insideQuotes;
        }
        else if (!insideQuotes && isWhiteSpace(c))
        {
            continue;
        }
        *out++ = c;
    }
    compact.resize(static_cast<std::size_t>(out - compact.data()));
}

struct AppendToken
{
    void operator()(Tokens& tokens, const Range& text) const
    {
        tokens.emplace_back(text.begin(), text.end());
    }
    void operator()(Tokens& tokens, const char* prefix, const Range& text) const
    {
        std::string& token = tokens.emplace_back(prefix);
        token.append(text.begin(), text.end());
    }
};

// Appends the tokens as the parts of the line are matched. An action runs only when
// its whole alternative has matched, so a reference that fails half-way leaves
// nothing behind for the bare word tried after it; anything a failed line appended
// is thrown away with it. The parts are plain expressions inside the one rule, not
// rules of their own, so matching a line makes one indirect call rather than one
// per part.
class CommandGrammar : public qi::grammar<Iterator, Tokens()>
{
public:
    CommandGrammar() : CommandGrammar::base_type(command)
    {
        using qi::_1;
        using qi::_val;
        using qi::lit;
        const boost::phoenix::function<AppendToken> append;

        const auto name = qi::copy(qi::raw[+standard::char_("0-9a-zA-Z_!")]);
        const auto bareWord = qi::copy(qi::raw[+standard::char_(".0-9a-zA-Z_\xC2\xA7")]);
        // The closing parenthesis is not part of the token.
        const auto variableReference = qi::copy(lit("svar(") >> bareWord >> lit(')'));
        // No argument can hold a double quote, so the quotes only delimit.
        const auto quotedText = qi::copy(lit('"') >> qi::raw[*(standard::char_ - '"')] >> lit('"'));
        const auto argument =
            qi::copy(quotedText[append(_val, _1)] | variableReference[append(_val, "svar(", _1)] |
                     bareWord[append(_val, _1)]);
        command = name[append(_val, _1)] >> lit('(') >> -(argument % lit(',')) >> lit(')') >> lit(';');
    }

private:
    qi::rule<Iterator, Tokens()> command;
};

} // namespace

bool matchCommand(const std::string& line, std::string& compact, Tokens& tokens)
{
    static const CommandGrammar grammar;

    dropWhiteSpaceOutsideQuotes(line, compact);
    Iterator first = compact.cbegin();
    const Iterator last = compact.cend();
    if (!qi::parse(first, last, grammar, tokens) || first != last)
    {
        return false;
    }
    // An empty quoted text in the last place is no argument.
    if (tokens.size() > 1 && tokens.back().empty())
    {
        tokens.pop_back();
    }
    return true;
}

} // namespace script
