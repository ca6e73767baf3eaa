/*
 * Creates a temporary program folder with starter bases, opens it through the program's own
 * start-up functions and adds test data on request. The constructor wires the members together,
 * then start() loads the configuration and opens the connections; restart() and useJetSamples()
 * come back to the same path. Rows go straight into the bases, while products_ keeps a matching
 * catalogue in memory, from which the recipe writers take their products.
 */
#include "canteen/canteen.h"

#include "data_folder/base_writer.h"
#include "data_folder/data_folder.h"
#include "db/schema.h"
#include "recipes/codec.h"
#include "support/files.h"
#include "util/menu_variants.h"

#include <QDir>

namespace orimanta::test {
namespace {

// Read once per process; a new canteen copies the products and writes its own files from it.
const data::Bases& starter()
{
    static const data::Bases bases = data::readSources();
    return bases;
}

std::shared_ptr<QTemporaryDir> newProgramFolder()
{
    // Shared because a second copy uses the same folder, which is deleted when the last owner
    // goes.
    auto folder = std::make_shared<QTemporaryDir>();
    if (!folder->isValid())
        throw Error(ErrorCode::ioFailure, folder->errorString());
    data::writeBases(folder->filePath("KV_Bases"), starter());
    return folder;
}

/// Makes the object anew where it stands, so that references to it stay good.
template <typename T, typename... Arguments>
void renew(T& object, Arguments&&... arguments)
{
    std::destroy_at(&object);
    std::construct_at(&object, std::forward<Arguments>(arguments)...);
}

int largest(const db::Database& base, const QString& table, const QString& field)
{
    const QString sql =
        QString("SELECT MAX(%1) AS largest FROM %2").arg(db::quoted(field), db::quoted(table));
    return base.Open_Query(sql).Get_Field("largest").whole();
}

} // namespace

Canteen::Canteen() : Canteen(newProgramFolder(), starter().products) {}

// The braces construct the result in place. That matters because members hold references to one
// another, which a move would leave pointing at the old object. The folder is shared, but the
// catalogue is copied: products added to one later are unknown to the other's.
Canteen Canteen::secondCopyOf(const Canteen& first)
{
    return {first.folder_, first.products_};
}

// The initialisers follow the order of declaration, so each member is built after those it takes.
// folder_ comes first and is thus destroyed last, after the connections into it.
Canteen::Canteen(std::shared_ptr<QTemporaryDir> folder, data::Catalogue products)
    : folder_(std::move(folder)), products_(std::move(products)),
      settings(folder_->filePath("Ковенто/settings.json")), connections(config, settings, prompts),
      bases(config, settings, connections),
      pieces(settings), context{settings,  config,  connections, bases, pieces,
                                MenuTypes, prompts, status,      clock}
{
    start();
}

void Canteen::start()
{
    // The order matters: the connections need the paths in config, and the upgrade needs an open
    // costing base and the table name from config.
    config = Startup_Function::Load_Paths_And_Base_Names(settings, programFolder());
    connections.Init_Connections();
    db::upgradeCostingBase(context.costingBase(), config.sTbMenu);
    MenuTypes = Start_UP::Load_Menu_Variants(settings);
}

void Canteen::restart()
{
    // Rebuilt in order of dependence, settings first. The context is not rebuilt, as the members
    // it was given stay where they are; config and MenuTypes are assigned anew in start().
    renew(settings, settings.file());
    renew(connections, config, settings, prompts);
    renew(bases, config, settings, connections);
    renew(pieces, settings);
    start();
}

bool Canteen::useJetSamples()
{
    // Copied beside the data root first, so that absent samples leave the starter bases untouched.
    const QString samples = folder_->filePath("samples");
    if (!copySamples("jet", samples))
        return false;
    EXPECT_TRUE(QDir(root()).removeRecursively() && QDir().rename(samples, root()));
    // The starter catalogue does not describe the sample bases. Afterwards it holds just the
    // products added through addProduct().
    products_.clear();
    restart();
    return true;
}

QString Canteen::root() const
{
    return folder_->filePath("KV_Bases");
}

int Canteen::addProduct(const QString& name, double price, const data::Nutrients& nutrients)
{
    return addProduct({.fullName = name, .nutrients = nutrients}, {.price = price});
}

int Canteen::addProduct(data::Product product, data::Price price)
{
    // With a highest code of 120, the new product gets 121. The code must be settled before the
    // price row and the catalogue entry use it.
    if (product.code == 0)
        product.code = largest(context.productBase(), "dt010", "Код") + 1;
    if (product.shortName.isEmpty())
        product.shortName = product.fullName;
    price.product = product.code;
    data::addProducts(context.productBase(), {{product.code, product}});
    data::addCosting(context.costingBase(), {.prices = {price}});
    // Without this entry addCollection() would not find the product in the catalogue it passes on.
    products_[product.code] = product;
    return product.code;
}

int Canteen::addPoint(const QString& name, double markup)
{
    data::addCosting(context.costingBase(), {.points = {{name, markup}}});
    // Relies on the new point having the highest ID in the table.
    return largest(context.costingBase(), "dt103", "ID");
}

void Canteen::addMarkup(int product, int point, double markup)
{
    data::addCosting(context.costingBase(), {.markups = {{product, point, markup}}});
}

QString Canteen::addCollection(const QString& name, const std::vector<data::Recipe>& dishes)
{
    // The program's own connection to a dish base cannot write.
    const db::Database base(context.dishBase().file(), db::Access::readWrite);
    return data::addCollection(base, {name, dishes}, products_, TextKey(settings).value());
}

QString Canteen::addDishBase(const QString& file, const data::Collection& collection)
{
    // The new file is created empty, then filled through a connection of its own. The dish base in
    // use is not switched.
    const QString path = config.basePath(bases.storedName(BaseKind::dishes, file));
    data::writeDishBase(path, {}, {});
    return data::addCollection({path, db::Access::readWrite}, collection, products_,
                               TextKey(settings).value());
}

} // namespace orimanta::test
