#pragma once

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace qsf
{

class MapGeometry;

namespace mapfile
{

// A map's optional "Boundaries": two opposite corners as positions, whose heights do not count,
// for example ["-60 0 -40", "80 0 60"]. Without them the map has none. False with a message in
// `error` when they are not two positions.
bool loadBoundaries(const boost::property_tree::ptree& mapTree, MapGeometry& geometry, std::string& error);

} // namespace mapfile
} // namespace qsf
