-- Suppliers: name, comment.
CREATE TABLE "dt101" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "l1" TEXT(255), "l2" TEXT(255));

-- A supplier's price (ID_Sel is set) or a markup at a point of sale (ID_Real is set). The product card
-- adds a price row with nothing but the product and the supplier, and shows it only if its unit exists.
CREATE TABLE "dt102" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "KodProd" INTEGER,
    "ID_Sel" INTEGER,
    "EdI" INTEGER DEFAULT 1,
    "ID_Real" INTEGER,
    "Kol" REAL DEFAULT 1,
    "Price" REAL,
    "Nac" REAL,
    "Date" DATE
);

-- Points of sale: name, markup as typed.
CREATE TABLE "dt103" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "l1" TEXT(255), "l2" TEXT(255));

-- Invoices and unit groups stay empty: the program only knows a costing base by them.
CREATE TABLE "dt104" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT);
CREATE TABLE "Группы_ЕдИ" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "l1" TEXT(255));

-- Units: caption, and the factor that turns a price per unit into a price per gram.
CREATE TABLE "dt105" ("ID" INTEGER PRIMARY KEY AUTOINCREMENT, "Pref" TEXT(255), "Koef" REAL);

-- Saved menus, a row for each product line. The program adds its further fields when it starts.
CREATE TABLE "Menu" (
    "ID" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Date" TEXT(255),
    "NameMenu" TEXT(255),
    "BaseName" TEXT(255),
    "NameBl" TEXT(255),
    "SN" TEXT(255),
    "FN" TEXT(255),
    "ID_Real" INTEGER,
    "KodProd" INTEGER,
    "Out" REAL,
    "Kol" REAL,
    "Price" REAL,
    "Brutto" REAL,
    "Netto" REAL
);

-- Stock write-offs and their lines.
CREATE TABLE "Накладные_Заголовки" (
    "Код" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Поставщик" INTEGER,
    "Пользователь" INTEGER,
    "Документ" INTEGER,
    "Дата" DATE,
    "Дата_Операции" DATE,
    "Примечание" TEXT(255)
);
CREATE TABLE "Расход_Товара" (
    "Код" INTEGER PRIMARY KEY AUTOINCREMENT,
    "Код_Прод" INTEGER,
    "Выход" INTEGER,
    "Код_Накл" INTEGER,
    "Код_Склада" INTEGER,
    "Название_рецептуры" TEXT(255),
    "Количество_Пор" REAL,
    "Брутто" REAL,
    "Нетто" REAL,
    "Дата" DATE,
    "Дата_Операции" DATE
);
