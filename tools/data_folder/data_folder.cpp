/*
 * Gathers the text sources into one set of bases in memory and writes a complete data folder from
 * such a set. Reading turns names into codes and numbers, so writing needs no source text but the
 * schemas and whatever the templates use. The folder is built under a temporary name and gets its
 * real one as the last step.
 */
#include "data_folder/data_folder.h"

#include "data_folder/base_writer.h"
#include "data_folder/costing_sources.h"
#include "data_folder/recipe_sources.h"
#include "data_folder/template_writer.h"

#include <QDir>
#include <QTemporaryDir>

namespace orimanta::data {

Bases readSources(const QString& folder)
{
    // The products come first: the costing and the recipes look names up in them and keep a
    // reference to them. The result holds copies and outlives all three.
    const ProductSources products(folder + "/products");
    const CostingSources costing(folder + "/costing", products);
    const RecipeSources recipes(folder + "/recipes", products);
    Bases bases{costing.costing(), products.catalogue(),
                recipes.collectionsOf(folder + "/recipes/collections")};

    for (const SourceLine& row : readTable(folder + "/additional/bases.tsv", {"Вид", "Файл", "Папка"})) {
        const QString& kind = row.name(0);
        const QString& file = row.name(1);
        const QString sources = folder + "/additional/" + row.name(2);
        if (kind == "калькуляции")
            bases.additionalCosting[file] = costing.withPricesOf(sources);
        else if (kind == "продукты")
            bases.additionalProducts[file] = products.withRetentionOf(sources);
        else if (kind == "блюда")
            bases.additionalDishes[file] = recipes.collectionsOf(sources);
        else
            row.fail("вид базы должен быть одним из трёх: калькуляции, продукты, блюда");
    }
    return bases;
}

void writeBases(const QString& root, const Bases& bases, int textKey)
{
    const QString folder = root + "/DB/";
    writeCostingBase(folder + "db101.mdb", bases.costing);
    writeProductBase(folder + "db011.MDB", bases.products);
    writeDishBase(folder + "bl_base.mdb", bases.collections, bases.products, textKey);
    for (const auto& [file, costing] : bases.additionalCosting)
        writeCostingBase(folder + "dop_calc/" + file, costing);
    for (const auto& [file, products] : bases.additionalProducts)
        writeProductBase(folder + "dop_bp/" + file, products);
    // Additional dishes are written with the standard products, which supply the names and
    // nutrients for the codes in the recipes. The text key matters to dish bases alone.
    for (const auto& [file, collections] : bases.additionalDishes)
        writeDishBase(folder + "dop_bb/" + file, collections, bases.products, textKey);
}

void makeDataFolder(const QString& root, const Bases& bases, int textKey)
{
    // The absolute path drops a trailing slash, so "/srv/out/" has the parent "/srv"; otherwise
    // the folder itself would pass for its parent.
    const QFileInfo target(QDir(root).absolutePath());
    // A link to a missing target does not count as existing, so it needs its own test.
    if (target.exists() || target.isSymLink())
        throw Error(ErrorCode::invalidArgument,
                    QString("Папка %1 уже существует и оставлена как есть.").arg(target.filePath()));

    const Error cannotCreate(ErrorCode::ioFailure, "Не удалось создать папку " + target.filePath());
    if (!QDir().mkpath(target.path()))
        throw cannotCreate;
    // Beside the target, so that the rename stays within one file system.
    const QTemporaryDir aside(target.path() + "/.orimanta-XXXXXX");
    if (!aside.isValid())
        throw cannotCreate;

    // A folder inside it has the user's usual permissions, which the temporary one has not.
    const QString built = aside.filePath("data");
    // The first base that is written also creates this folder. If a later step throws, the
    // temporary folder is removed with all that is in it.
    writeBases(built, bases, textKey);
    sheet::LibreOffice office({.headless = true});
    writeTemplates(built, office);
    if (!QDir().rename(built, target.filePath()))
        throw cannotCreate;
}

} // namespace orimanta::data
