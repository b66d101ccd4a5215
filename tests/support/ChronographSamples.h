#pragma once
// Chronograph files made by hand after the formats' descriptions, one per variation the reader
// must take or refuse, with what it must make of them. The reader's own test and the ferolka-cli
// test read the same table.

#include <optional>
#include <string>
#include <vector>

#include "files/ChronographReader.h"

namespace ferolka::test {

struct ChronographSample {
    const char* Name;  // also the file name the command-line test writes it under
    std::string Bytes; // the file
    // Read: the string's format, unit, velocities in m/s (to 1e-9) and pellet mass in grams.
    ChronographFormat Format = ChronographFormat::PlainList;
    VelocityUnit Unit = VelocityUnit::MetresPerSecond;
    std::vector<double> Velocities;
    std::optional<double> PelletMassG;
};

struct RefusedChronographSample {
    const char* Name;
    std::string Bytes;
    ChronographOutcome Outcome;
    int Line;
    std::string Message; // as the catalogue words it
};

inline constexpr double Fps = MetresPerFoot;
inline constexpr double Grain = GramsPerGrain;

inline std::vector<ChronographSample> ReadableChronographSamples() {
    using F = ChronographFormat;
    using U = VelocityUnit;
    const std::string xeroEnglishHeader = "#,SPEED (FPS),Δ AVG (FPS),KE (FT-LBS),POWER FACTOR "
                                          "(GRAIN-FT/S),TIME,CLEAN BORE,COLD BORE,SHOT NOTES";
    const std::string labRadarHead = "sep=;\n"
                                     "Device ID;LBR-0041273;;\n"
                                     "Series No;0012;;\n"
                                     "Total number of shots;0003;;\n";
    return {
        {"xero-fps-bom-crlf.csv",
         "\xEF\xBB\xBF\"Pistole 4,5 mm\"\r\n" + xeroEnglishHeader +
             "\r\n"
             "1,571.2,-1.3,5.70,4.50,2:02:11\xE2\x80\xAFPM,,,\r\n"
             "2,574.9,2.4,5.77,4.52,2:02:40\xE2\x80\xAFPM,,,\r\n"
             "3,571.4,-1.1,5.70,4.50,2:03:05\xE2\x80\xAFPM,,,\r\n"
             "-,,,,,,,,\r\n"
             "AVERAGE SPEED,999.9\r\n" // never trusted over the shots
             "STD DEV,9.9\r\n"
             "SPREAD,99.9\r\n"
             "PROJECTILE WEIGHT(GRAINS),7.87\r\n"
             "SESSION NOTE,\r\n"
             "DATE,\"March 10, 2024 2:02 PM\"\r\n",
         F::XeroCsv,
         U::FeetPerSecond,
         {571.2 * Fps, 574.9 * Fps, 571.4 * Fps},
         7.87 * Grain},
        {"xero-german-mps-comma.csv",
         "\"Luftgewehr 5,5\"\n"
         "Nr.,GESCHWINDIGKEIT (MPS),Δ DURCHSCHN. (MPS),E (J),POWER-FAKTOR,ZEIT,SAUBERER LAUF,KALTER "
         "LAUF,NOTIZEN\n"
         "1,\"176,40\",\"-0,35\",\"13,96\",\"2,74\",14:02:11,,,\n"
         "2,\"177,10\",\"0,35\",,,14:02:40,,,\n"
         "-,,,,,,,,\n"
         "DURCHSCHNITTSGESCHWINDIGKEIT,\"176,75\"\n"
         "STANDARDABWEICHUNG,\"0,49\"\n"
         "STREUUNG,\"0,70\"\n"
         "GESCHOSSGEWICHT (GRAINS),\"13,73\"\n"
         "SITZUNGSNOTIZ,\n"
         "DATUM,\"10. März 2024 14:02\"\n",
         F::XeroCsv,
         U::MetresPerSecond,
         {176.40, 177.10},
         13.73 * Grain},
        {"xero-thousands-empty-weight.csv",
         "\"Magnum\"\n" + xeroEnglishHeader +
             "\n"
             "1,\"1,012.4\",,,,10:01:02,,,\n"
             "2,\"998.0\",,,,10:01:30,,,\n"
             "-,,,,,,,,\n"
             "AVERAGE SPEED,\"1,005.2\"\n"
             "STD DEV,10.2\n"
             "SPREAD,14.4\n"
             "PROJECTILE WEIGHT(GRAINS),\n"
             "SESSION NOTE,\n"
             "DATE,\"March 11, 2024 10:01 AM\"\n",
         F::XeroCsv,
         U::FeetPerSecond,
         {1012.4 * Fps, 998.0 * Fps},
         std::nullopt},
        {"labradar-fps-grain.csv",
         labRadarHead + "Units velocity;fps;;\n"
                        "Units distances;m;;\n"
                        "Units kinetic energy;ft-lbs;;\n"
                        "Units weight;grain;;\n"
                        "Stats - Average;999.00;;\n"
                        "Stats - Highest;999.00;;\n"
                        "Stats - Lowest;999.00;;\n"
                        "Stats - Ext. Spread;0.00;;\n"
                        "Stats - Std. Dev;0.00;;\n"
                        "\n"
                        "Shot ID;V0;V10;V20;Ke0;Ke10;Ke20;PF10;Proj. Weight;Date;Time;\n"
                        "0001;571.20;565.10;559.00;5.70;5.58;5.46;4.45;7.87;03-10-2024;14:02:11;\n"
                        "0002;574.90;568.70;562.60;5.77;5.65;5.53;4.48;7.87;03-10-2024;14:02:40;\n"
                        "0003;571.40;565.30;559.20;5.70;5.58;5.46;4.45;7.87;03-10-2024;14:03:05;\n",
         F::LabRadarCsv,
         U::FeetPerSecond,
         {571.2 * Fps, 574.9 * Fps, 571.4 * Fps},
         7.87 * Grain},
        {"labradar-mps-gram-crlf.csv",
         "sep=;\r\nDevice ID;LBR-0041273;;\r\nUnits velocity;m/s;;\r\nUnits weight;gram;;\r\n"
         "Stats - Average;1,00;;\r\n"
         "Shot ID;V0;V10;Ke0;Proj. Weight;Date;Time;\r\n"
         "0001;176,40;173,10;13,96;0,897;2024/03/10;14:02:11;\r\n"
         "0002;177.10;173.80;14.07;0.897;10.3.2024;14:02:40;\r\n",
         F::LabRadarCsv,
         U::MetresPerSecond,
         {176.40, 177.10},
         0.897},
        {"list-units-comma-comments.txt",
         "# Série 1, střely 0,51 g\n"
         "174.1\n"
         "\n"
         "175,3 m/s\n"
         "   # poznámka\n"
         "572 fps\n"
         "570.5ft/s\r\n",
         F::PlainList,
         U::Mixed,
         {174.1, 175.3, 572 * Fps, 570.5 * Fps},
         std::nullopt},
        {"list-one-shot.txt", "188.2", F::PlainList, U::MetresPerSecond, {188.2}, std::nullopt},
    };
}

inline std::vector<RefusedChronographSample> RefusedChronographSamples() {
    using O = ChronographOutcome;
    const std::string file = "Soubor chronografu: řádek ";
    return {
        {"empty.txt", "", O::NoShots, 0, "Soubor chronografu neobsahuje žádné výstřely"},
        {"only-comments.txt", "# nic\n\n# ještě nic\n", O::NoShots, 0,
         "Soubor chronografu neobsahuje žádné výstřely"},
        {"xero-no-shots.csv",
         "\"Prázdná\"\n#,SPEED (FPS),Δ AVG (FPS)\n-,,\nAVERAGE SPEED,\nSTD DEV,\nSPREAD,\n",
         O::HeaderWithoutShots, 2, file + "2: pod hlavičkou tabulky nejsou žádné výstřely"},
        {"labradar-no-shots.csv", "sep=;\nUnits velocity;fps;;\nShot ID;V0;Proj. Weight;\n;;;\n",
         O::HeaderWithoutShots, 3, file + "3: pod hlavičkou tabulky nejsou žádné výstřely"},
        {"list-word.txt", "176.4\n# dál\nabc\n", O::NotANumber, 3, file + "3: rychlost „abc“ není číslo"},
        {"xero-word.csv", "\"S\"\n#,SPEED (MPS)\n1,176.4\n2,rychle\n", O::NotANumber, 4,
         file + "4: rychlost „rychle“ není číslo"},
        {"labradar-empty-cell.csv", "sep=;\nUnits velocity;m/s;;\nShot ID;V0;\n0001;;\n", O::NotANumber, 4,
         file + "4: rychlost „“ není číslo"},
        {"list-zero.txt", "176.4\n0\n", O::NotPositive, 2, file + "2: rychlost „0“ není kladná"},
        {"xero-negative.csv", "\"S\"\n#,SPEED (FPS)\n1,-571.2\n", O::NotPositive, 3,
         file + "3: rychlost „-571.2“ není kladná"},
        {"list-too-fast.txt", "1e9 m/s\n", O::TooFast, 1,
         file + "1: rychlost „1e9“ je nad 5000 m/s, to není výstřel"},
        {"binary.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), O::Binary, 2,
         file + "2: binární data, nejde o textový soubor"},
        {"zero-byte-in-list.txt",
         std::string("176.4\n17\0"
                     "5.1\n",
                     13),
         O::Binary, 2, file + "2: binární data, nejde o textový soubor"},
        {"xero-unknown-unit.csv", "\"S\"\n#,SPEED (KMH)\n1,635\n", O::UnknownUnit, 2,
         file + "2: neznámá jednotka rychlosti „kmh“"},
        {"list-unknown-unit.txt", "176.4 km/h\n", O::UnknownUnit, 1,
         file + "1: neznámá jednotka rychlosti „km/h“"},
        {"labradar-no-unit.csv", "sep=;\nShot ID;V0;\n0001;176.4;\n", O::UnknownUnit, 2,
         file + "2: chybí jednotka rychlosti"},
        {"labradar-no-v0.csv", "sep=;\nUnits velocity;m/s;;\nShot ID;V10;\n0001;176.4;\n",
         O::NoVelocityColumn, 3, file + "3: tabulka nemá sloupec rychlosti V0"},
        {"labradar-weight-unit.csv",
         "sep=;\nUnits velocity;m/s;;\nUnits weight;ounce;;\nShot ID;V0;Proj. Weight;\n0001;176.4;0.02;\n",
         O::UnknownWeightUnit, 3, file + "3: neznámá jednotka hmotnosti „ounce“"},
        {"xero-bad-weight.csv",
         "\"S\"\n#,SPEED (FPS)\n1,571.2\n-,\nAVERAGE SPEED,571.2\nSTD DEV,\nSPREAD,\nPROJECTILE "
         "WEIGHT(GRAINS),lehká\n",
         O::BadWeight, 8, file + "8: hmotnost střely „lehká“ není kladné číslo"},
    };
}

} // namespace ferolka::test
