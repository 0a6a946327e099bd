#pragma once

#include <cstddef>

namespace script
{

// The bytes of text the scripts keep, found by a walk of every store that keeps some: the shared
// string variables and entity lists, each running script's string variables, entity lists, JSON
// trees and value lists, the values actions copied, the scripts' event names, the texts they wrote into
// entities and the documents they loaded. What went with its entity is given back first. Costs a look at
// every store and every action plan: for tests and the debug build's check at a game start.
std::size_t walkKeptText();

// In a debug build, an ERROR when what the scripts are counted to keep is not what a walk finds.
void checkKeptText();

} // namespace script
