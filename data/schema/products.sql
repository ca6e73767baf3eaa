-- Products: code, short and full name, seasonal flag, standard retention, and twelve slots that hold
-- either named ways of processing or, for a seasonal product, the retention of each month.
CREATE TABLE "dt010" (
    "Код" INTEGER,
    "Имя" TEXT(255),
    "Имя2" TEXT(255),
    "l72" INTEGER DEFAULT 0,
    "Out" REAL DEFAULT 100,
    "Список1" TEXT(255), "Потери1" REAL,
    "Список2" TEXT(255), "Потери2" REAL,
    "Список3" TEXT(255), "Потери3" REAL,
    "Список4" TEXT(255), "Потери4" REAL,
    "Список5" TEXT(255), "Потери5" REAL,
    "Список6" TEXT(255), "Потери6" REAL,
    "Список7" TEXT(255), "Потери7" REAL,
    "Список8" TEXT(255), "Потери8" REAL,
    "Список9" TEXT(255), "Потери9" REAL,
    "Список10" TEXT(255), "Потери10" REAL,
    "Список11" TEXT(255), "Потери11" REAL,
    "Список12" TEXT(255), "Потери12" REAL
);
