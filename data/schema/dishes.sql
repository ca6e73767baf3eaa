-- Collections: the name that users see, and the table of the recipes.
CREATE TABLE "Base_ID" ("BD_Name" TEXT(255), "BD_Table" TEXT(255));
