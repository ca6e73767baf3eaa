#pragma once

#include <QString>

#include <cstdint>

namespace orimanta {

/// One line of a recipe or a menu. Several members change their meaning with the line's role; the
/// classes of lines.h give those meanings their names.
struct clsProds {
    QString FullName, ShortName;
    QString Kod, ID, ID_Prod, ID_Price, NameND, ND, Num_Norm, Num_In_Base;
    QString Oform; ///< presentation texts
    QString out;   ///< yield, possibly composite: "150/50"
    std::int16_t ID_MB{}, TN_Vid{};
    bool Expand{}, HS_Full{}, OkRead{};

    double Brutto{}, Netto{}; ///< gross and net grams

    double En{}, SV{}, Voda{};    ///< energy value, dry matter, water
    double Bel{}, BelG{}, BelR{}; ///< protein: all, animal, plant
    double Gir{}, GirG{}, GirR{}; ///< fat: all, animal, plant
    double MD{}, Kr{}, Kl{};      ///< sugars, starch, fibre
    double Org{}, Zola{};         ///< organic acids, ash
    double Аденин{}, Гуанин{};    ///< purine bases
    double AO{}, AM{}, cGir{}, CUg{}, UG_SV{}, Gir_SV{}, NGK{}, PNGK{}, MGK{}, Hol{}, PH{}, РПВ{}, НПВ{};

    // Minerals
    double Na{}, K{}, Ca{}, Mg{}, P{}, Fe{}, Zn{}, i{};

    // Vitamins
    double a{}, b{}, B1{}, B2{}, PP{}, c{}, RE{}, TE{}, NE{};

    // Amino acids
    double валин{}, изолейцин{}, лейцин{}, лизин{}, метионин{}, треонин{}, триптофан{}, фенилаланин{},
        аланин{}, аргинин{}, аспарагиновая{}, гистидин{}, глицин{}, глутаминовая{}, оксипролин{}, пролин{},
        серин{}, тирозин{}, цистин{};

    // Fatty acids
    double масляная{}, капроновая{}, каприловая{}, каприновая{}, лауриновая{}, миристиновая{},
        пентадекановая{}, пальмитиновая{}, маргариновая{}, стеариновая{}, арахиновая{}, бегеновая{},
        лигноцериновая{}, миристолеиновая{}, пальмитолеиновая{}, олеиновая{}, гадолеиновая{}, эруковая{},
        линолевая{}, линоленовая{}, арахидоновая{};
};

} // namespace orimanta
