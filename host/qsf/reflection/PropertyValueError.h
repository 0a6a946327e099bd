#pragma once

#include <camp/error.hpp>

#include <string>

namespace qsf
{

// A text that a reflected property cannot take; map loading reports its message.
class PropertyValueError : public camp::Error
{
public:
    explicit PropertyValueError(const std::string& message) : camp::Error(message) {}
};

} // namespace qsf
