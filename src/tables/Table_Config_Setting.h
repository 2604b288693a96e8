#pragma once

#include "tables/Table.h"
#include "tables/TutorialType.h"

namespace qb {

// The tuning values of the settings file. Times are in seconds; a column that the game does not
// read is marked as spare.
struct Table_Config_Setting_Data {
  QB_COLUMN(std::string, RemoveAdPurchaseKey);
  QB_COLUMN(int, PlayerStack);  // what the player can carry before buffs
  QB_COLUMN(float, PlayerSpeed);
  QB_COLUMN(float, PlayerMaxSpeed);      // spare
  QB_COLUMN(float, PlayerVacuumSpeed);   // while riding the cleaner
  QB_COLUMN(float, ProductStackSpeed);   // a product's flight onto a stack
  QB_COLUMN(float, DounutStackHigh);     // spare
  QB_COLUMN(float, DounutBoxStackHigh);  // spare
  QB_COLUMN(float, PizzaStackHigh);      // the height of one item in a stack
  QB_COLUMN(float, CokeStackHigh);
  QB_COLUMN(float, BoxStackHigh);
  QB_COLUMN(float, TrashStackHigh);       // spare
  QB_COLUMN(int, TrashStackMax);          // spare
  QB_COLUMN(float, StaffSpawnDelayTime);  // spare
  QB_COLUMN(float, ProductScaleTime);     // the pop of an arriving product
  QB_COLUMN(int, MoneyMaxLimit);
  QB_COLUMN(float, MoneyStackHeight);  // spare
  QB_COLUMN(int, MoneyStackRate);      // a price divided by this is the number of bills
  QB_COLUMN(int, MoneyMaxStack);
  QB_COLUMN(float, MoneyStackSpeed);  // between two bills
  QB_COLUMN(float, MoneyStackSpeedCar);
  QB_COLUMN(int, PizzaMoneyStack);         // spare
  QB_COLUMN(int, ColaMoneyStack);          // spare
  QB_COLUMN(int, TipPricePizza);           // spare
  QB_COLUMN(int, TipPriceCola);            // spare
  QB_COLUMN(int, ProductStackMaxCounter);  // what a table's plate holds
  QB_COLUMN(int, TipRate);                 // percent
  QB_COLUMN(float, GetPileMoneyTime);      // spare
  QB_COLUMN(float, GetStartMoneyTime);     // before bills fly to the player
  QB_COLUMN(float, CustomerEatTime);
  QB_COLUMN(int, CustomerInviteMax);  // spare
  QB_COLUMN(float, CustomerInviteCoolTime);
  QB_COLUMN(float, CustomerResetCoolTime);  // spare
  QB_COLUMN(int, CarInviteMax);             // spare
  QB_COLUMN(float, CarInviteCoolTime);      // spare
  QB_COLUMN(float, CarResetCoolTime);       // spare
  QB_COLUMN(int, VipOpenFacilityId);        // spare
  QB_COLUMN(float, VipSpawnCoolTime);
  QB_COLUMN(float, VipOrderTime);
  QB_COLUMN(float, BubbleDelayTime);  // spare
  QB_COLUMN(int, OfflineRewardMinTime);
  QB_COLUMN(int, OfflineRewardMaxTime);
  QB_COLUMN(int, AdLanguageGroup1Time);   // spare
  QB_COLUMN(int, AdLanguageGroup2Time);   // spare
  QB_COLUMN(int, AdLanguageGroup3Time);   // spare
  QB_COLUMN(float, RewardAdKeepTime);     // how long a buff stays on offer
  QB_COLUMN(float, RewardAdDisplayTime);  // spare
  QB_COLUMN(int, MaxRewardADMoney);
  QB_COLUMN(float, RewardAdCoolTime);
  QB_COLUMN(float, RewardAdMoneyRate);  // spare
  QB_COLUMN(float, MainCameraMin);
  QB_COLUMN(float, MainCameraMax);
  QB_COLUMN(float, MainCameraDefault);
  QB_COLUMN(float, FacilityCameraZoomIn);
  QB_COLUMN(int, StageAchievePoint);                 // points that open the next stage
  QB_COLUMN(std::vector<int>, StartMoneyStackRate);  // spare
  QB_COLUMN(std::vector<int>, PlayerMoney);          // start money, by stage
  QB_COLUMN(float, TutorialEatTime);
  QB_COLUMN(float, TutorialAutoTime);
  QB_COLUMN(E_TutorialType, WorldMapIconUnlock);
  QB_COLUMN(float, ExitUISpeed);  // frames of standing that open the main gate
  QB_COLUMN(int, StartPopupMax);  // spare
  QB_COLUMN(int, WeeklyDirectItemId);
  QB_COLUMN(int, WeeklyDirectItemValue);
  QB_COLUMN(float, StackParabola);  // the height of a product's jump
  QB_COLUMN(float, AutoRewardTime);
  QB_COLUMN(int, DailyAutoPlayCount);  // spare
  QB_COLUMN(float, AIReadyTime);       // a stocker's patience
  QB_COLUMN(float, AITrashTime);
  QB_COLUMN(int, DecoTotal);  // decorations that a stage can earn
};

// The one settings record: the values of its file, and the tuning that is compiled in.
class Table_Config_Setting : public RecordTable<Table_Config_Setting_Data>,
                             public Table_Config_Setting_Data {
 public:
  using RecordTable::RecordTable;

  // Replaces the values, except that an empty text or list keeps what an earlier load read.
  bool Add(const Row& row) final;
  int KeyColumnCount() const final { return 0; }

  // The tuning that is compiled in; those marked spare are not read by the game.
  static constexpr float Time_Product_Stack_Cooltime = 0.1f;
  static constexpr float Const_Product_Scale = 0.8f;
  static constexpr float Const_Product_Scale_Pop = 1.3f;
  static constexpr float Const_Product_Stack_Height = 0.2f;
  static constexpr float Const_Product_Stack_Height_Counter = 0.2f;
  static constexpr float Const_Product_Stack_Max_Counter = 10;  // spare
  static constexpr float Time_Product_Stack_Speed_Counter_Pop = 0.01f;
  static constexpr float Const_Player_Scale = 1;
  static constexpr float Const_Staff_Speed = 2;  // spare
  static constexpr float Const_Staff_Stack = 4;  // spare
  static constexpr float Const_Staff_Stamina = 4;
  static constexpr float Time_Staff_Wait = 4;
  static constexpr float Const_Guard_Speed = 3;  // spare
  static constexpr float Time_Facility_Purchase_Pretime = 0.9f;
  static constexpr float Time_TrashCan_Pretime = 0.5f;
  static constexpr float Time_Main_Camera_Zoom_Move = 0.5f;
  static constexpr float Time_Main_Camera_Zoom_Wait = 0.5f;
  static constexpr float Const_Invite_Customer_Max = 5;  // spare
  static constexpr float Time_Customer_Enter = 1;
  static constexpr float Time_Roulette_SpinDuration = 5;  // spare
  static constexpr float Const_Roulette_Count_Max = 3;    // spare
  static constexpr float Time_Roulette_Cooltime = 600;    // spare
  static constexpr float Const_Roulette_Log_Idx = 48001;  // spare
  static constexpr float Time_Offline_Money = 10800;      // spare
  static constexpr float Time_Offline_Money_Min = 300;    // spare
  static constexpr float Rate_Revenue_Per_Time = 0.05f;   // spare
  static constexpr float Const_ADBank_Cloth_Id1 = 52131;
  static constexpr float Const_ADBank_Cloth_Id2 = 52132;
  static constexpr float Const_ADBank_Cloth_Id3 = 52018;
  static constexpr float Const_ADBank_RewardCount = 15;
  static constexpr float Time_UI_Money_Input = 0.015f;
  static constexpr float Time_UI_ToastMessage = 2;
  static constexpr float Const_Cat_Bank_Reward_Item = 43002;  // spare
  static constexpr float Const_Cat_Bank_Step1_Max = 20;
  static constexpr float Const_Cat_Bank_Step3_Max = 40;
  static constexpr float Time_AD_Interstitial_CoolTime = 600;
  static constexpr float Time_Interstitial_ad_Language_Target1 = 180;
  static constexpr float Time_Interstitial_ad_Language_Target2 = 180;
  static constexpr float Time_Interstitial_ad_Language_Target3 = 180;
  static constexpr float Ad_Interstitial_OpenStage_1 = 0;
  static constexpr float Ad_Interstitial_OpenStage_2 = 1;
  static constexpr float Ad_Interstitial_OpenStage_3 = 1;
  static constexpr float Const_Costume_Normal_MaxLv = 6;
  static constexpr float Const_Costume_Rare_MaxLv = 9;
  static constexpr float Time_Player_Happy_Disappear = 0.5f;  // spare
  static constexpr float Time_Player_Happy_Maintain = 2.5f;   // spare
  static constexpr float Const_Inhouse_Reward = 10;
  static constexpr float PlayerMoveSpeed = 1;

 private:
  void Clear() final {}
};

}  // namespace qb
