/*
 * Polymorphic base that plug-in version objects are deleted through.
 */
#pragma once

namespace qsf
{

class PluginVersionBase
{
public:
    virtual ~PluginVersionBase() = default;
};

} // namespace qsf
