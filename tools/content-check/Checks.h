#pragma once

// The checks beyond loading the documents; docs/content.md lists their rules. All but the last
// look at the tables and documents of a Workbench.

namespace qb {

class Documents;
class Driver;
class Fonts;
class Inspection;

// Every row, sprite, text, tune, template and store product that a table names exists.
void CheckTableNames(Inspection& inspection);
// The same for what the code under src/ names.
void CheckCodeNames(Inspection& inspection, const Documents& documents);

// Every text is there in every language, keeps its placeholders and can be drawn.
void CheckTexts(Inspection& inspection, const Documents& documents, Fonts& fonts);

// Each stage's rows make a sound purchase chain and agree with its floor plan.
void CheckStages(Inspection& inspection, const Documents& documents);
// Upgrades, prices, offline income and the shop's offers suit the rules that read them.
void CheckEconomy(Inspection& inspection);

// Each shop's tune is long enough and comes round without a click, each shop has colours of its
// own, and the customers come in enough breeds.
void CheckAppearance(Inspection& inspection);

// The most that a diner orders of one product.
int LargestOrder();

// Buys every slot of every stage in a game that has just been launched, and after each purchase
// sees that all spots and places are clear and can be walked to.
void WalkFloors(Inspection& inspection, Driver& game);

}  // namespace qb
