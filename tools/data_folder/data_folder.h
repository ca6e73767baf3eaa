#pragma once

#include "data_folder/rows.h"

namespace orimanta::data {

/// All the bases of a data folder. The additional ones go by their file names.
struct Bases {
    Costing costing;
    Catalogue products;
    std::vector<Collection> collections;

    std::map<QString, Costing> additionalCosting;
    std::map<QString, Catalogue> additionalProducts;
    std::map<QString, std::vector<Collection>> additionalDishes;
};

/// The copy of data/ that is compiled into the program.
inline constexpr const char* starterSources = ":/data";

/// Reads the texts of a folder laid out like data/. A fault throws with its file and line.
Bases readSources(const QString& folder = starterSources);

/// Writes the bases, under their standard names, into the databases folder of this data root.
void writeBases(const QString& root, const Bases& bases, int textKey = 0);

/// Makes a whole data folder or, when it throws, nothing: the folder is built aside and then renamed.
/// Refuses a path that exists.
void makeDataFolder(const QString& root, const Bases& bases, int textKey = 0);

} // namespace orimanta::data
