/*
 * Maps the type of a cleared tutorial step to an analytics event and hands it to TutorialManager.
 * A fixed table pairs types with an event name and token, and LogTutorialMilestone searches it
 * from end to end. Nothing is kept between calls, so repeats are not filtered out at this point. A
 * type without a row passes through and sends nothing.
 */
#include "tutorial/TutorialMilestones.h"

#include "tutorial/TutorialManager.h"

namespace qb {
namespace {

// One row of the table. Name and token go out together in one call, so a change to an event has to
// consider both.
struct TutorialMilestone {
  E_TutorialType type;
  const char* name;
  const char* token;
};

// No type has more than one row, and the order of the rows has no effect on what is sent, because
// the lookup compares the type alone.
constexpr TutorialMilestone kTutorialMilestones[] = {
    {E_TutorialType::Control, "tutorial_start", "m4tp7d"},
    {E_TutorialType::Open_FrontDoor, "tutorial_gate_open", "k9wa2c"},
    {E_TutorialType::Get_Money, "tutorial_money_gain", "v7nd1h"},
    {E_TutorialType::Open_Counter, "tutorial_counter_open", "b5kw8r"},
    {E_TutorialType::Open_PizzaMaker, "tutorial_pizzaoven_open_01", "t2ce9p"},
    {E_TutorialType::Open_CokeMaker, "tutorial_cola_open_01", "w6mq4a"},
    {E_TutorialType::Guide_SellItem, "tutorial_colapiza_sell", "h3rz8u"},
    {E_TutorialType::Guide_StackCoke, "tutorial_cola_pick", "c7pj2v"},
    {E_TutorialType::Guide_StackPizza, "tutorial_pizza_pick", "n4dk6e"},
    {E_TutorialType::Guide_Display, "tutorial_colapiza_sell", "h3rz8u"},
    {E_TutorialType::Get_CounterMoney, "tutorial_money_gain_02", "g8tv3b"},
    {E_TutorialType::Guide_WakeupCat, "tutorial_wakeupcustomer", "p5ew1k"},
    {E_TutorialType::Open_Table_1, "tutorial_table_open_01", "d9qa4m"},
    {E_TutorialType::Guide_HRHireStaff, "tutorial_hire_cashier_01", "u3hk7w"},
    {E_TutorialType::Guide_FacilityUpgradeIcon, "tutorial_hire_cashier_02", "e6vm2q"},
    {E_TutorialType::Open_Table_2, "tutorial_table_open_02", "d9qa4m"},
    {E_TutorialType::Open_Table_4, "17_tutorial_table_open_03", "a7cd5t"},
    {E_TutorialType::Guide_UpgradePlayer, "tutorial_management_02_01", "r2wj9n"},
    {E_TutorialType::Open_BoxMaker, "tutorial_drivethru_open", "k4pb8d"},
    {E_TutorialType::Guide_PizzaBoxDisplayPizza, "tutorial_pizza_dt_table", "m7vt3c"},
    {E_TutorialType::Guide_MakeBox, "tutorial_pizza_dt_boxing", "w5dh9r"},
    {E_TutorialType::Guide_SellBox, "tutorial_pizza_dt_selling", "z8ck2e"},
    {E_TutorialType::Guide_AutoPlay, "tutorial_push_auto", "j3rv6w"},
};

}  // namespace

void LogTutorialMilestone(E_TutorialType type) {
  // The loop does not stop at a match, so a second row for the same type would send a second event
  // from the same call.
  for (const TutorialMilestone& milestone : kTutorialMilestones) {
    if (milestone.type == type) TutorialManager::SendTutorialLog(milestone.name, milestone.token);
  }
}

}  // namespace qb
