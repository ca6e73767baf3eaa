-- The recipes of one collection; %1 is the table's name. Every value but that of l25 is encoded.
CREATE TABLE %1 (
    "l1" TEXT,  -- the recipe's name, on each of its rows
    "l2" TEXT,  -- yield
    "l3" TEXT,  -- the dish's number
    "l4" TEXT, "l5" TEXT, "l6" TEXT, "l7" TEXT, "l8" TEXT, "l9" TEXT, "l10" TEXT, "l11" TEXT, "l12" TEXT,
    "l13" TEXT, -- l15 of the row that this one belongs to, 0 for the dish itself
    "l14" TEXT, -- product code
    "l15" TEXT, -- bld (dish), pfx (semi-finished product) or pro (product), and a number
    "l16" TEXT,
    "l17" TEXT, -- gross grams
    "l18" TEXT, -- net grams
    "l19" TEXT,
    "l20" TEXT, -- short name
    "l21" TEXT, -- full name
    "l22" TEXT,
    "l23" TEXT, -- composition: amounts for a product, otherwise the percentages that cooking keeps
    "l24" TEXT, "l25" TEXT, "l26" TEXT, "l27" TEXT, "l28" TEXT
);
