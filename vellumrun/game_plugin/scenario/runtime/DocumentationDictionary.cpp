/*
 * Storage for the export's mode flag and the dictionary it fills.
 */
#include "scenario/runtime/DocumentationDictionary.h"

namespace script
{

bool documentationMode = false;
std::vector<DictionaryEntry> documentationDictionary;

} // namespace script
