-- Demonstration school: rows only; the tables are made by the program's schema.
-- Settings rows 1..9 exist already (made with the schema); they are set here by position.
UPDATE GridState SET Num = 4 WHERE id = 1;
UPDATE GridState SET Num = 3 WHERE id = 2;
