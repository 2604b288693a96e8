#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/ScriptableBase.h"
#include "core/VFX_Type.h"

namespace qb {

// The templates that the game makes copies of, by key, and a pool of idle copies for each key.
// Idle copies wait, inactive, under the scene's node "ObjectPool".
class PrefabManager : public ScriptableBase<PrefabManager> {
 public:
  static constexpr std::string_view kAssetName = "PrefabManager";

  static constexpr std::string_view KEY_Customer = "KEY_Customer";
  static constexpr std::string_view KEY_Staff = "KEY_Staff";
  static constexpr std::string_view KEY_Product = "KEY_Product";
  static constexpr std::string_view KEY_PackageBox = "KEY_PackageBox";
  static constexpr std::string_view KEY_Vehicle_Cleaner = "KEY_VehicleCleaner";

  static constexpr std::string_view KEY_Body_Cat_Black = "KEY_Cat_Black";
  static constexpr std::string_view KEY_Body_Cat_FishTabby = "KEY_Cat_FishTabby";
  static constexpr std::string_view KEY_Body_Cat_Gray = "KEY_Cat_Gray";
  static constexpr std::string_view KEY_Body_Cat_Norwegianforest = "KEY_Cat_Norwegianforest";
  static constexpr std::string_view KEY_Body_Cat_Orange = "KEY_Cat_Orange";
  static constexpr std::string_view KEY_Body_Cat_RussianBlue = "KEY_Cat_RussianBlue";
  static constexpr std::string_view KEY_Body_Cat_Siamese = "KEY_Cat_Siamese";
  static constexpr std::string_view KEY_Body_Cat_SiameseLilac = "KEY_Cat_SiameseLilac";

  static constexpr std::string_view KEY_PurchaseBubble = "KEY_PurchaseBubble";
  static constexpr std::string_view KEY_PurchaseBubble_Buff = "KEY_PurchaseBubble_Buff";
  static constexpr std::string_view KEY_Product_Bubble_Customer = "KEY_Product_Bubble_Customer";
  static constexpr std::string_view KEY_Product_Bubble_VIPCustomer =
      "KEY_Product_Bubble_VIPCustomer";
  static constexpr std::string_view KEY_UI_Shop_ItemElement = "KEY_UI_Shop_ItemElement";
  static constexpr std::string_view KEY_UI_Shop_PackageElement = "KEY_UI_Shop_PackageElement";
  static constexpr std::string_view KEY_UI_ToastMessage = "KEY_UI_ToastMessage";

  static constexpr std::string_view KEY_Tutorial_Arrow = "KEY_Tutorial_Arrow";
  static constexpr std::string_view KEY_UI_Tutorial_HandGesture = "KEY_UI_Tutorial_HandGesture";
  static constexpr std::string_view KEY_UI_Tutorial_SelectUI = "KEY_UI_Tutorial_SelectUI";

  static constexpr std::string_view KEY_UI_Popup_OfflineReward = "KEY_UI_Popup_OfflineReward";
  static constexpr std::string_view KEY_UI_Popup_Normal = "KEY_UI_Popup_Normal";
  static constexpr std::string_view KEY_UI_Popup_StageOpen = "KEY_UI_Popup_StageOpen";
  static constexpr std::string_view KEY_UI_Popup_StageClear = "KEY_UI_Popup_StageClear";

  // The key of a cat body or a car, from the Prefab column of its row in the NPC table.
  static std::string KeyOf(std::string_view prefab) { return "KEY_" + std::string(prefab); }

  void ReadFields(Fields& fields) override;

  // Makes the copies that a busy shop will need.
  Routine InitPool();

  // An active copy under the parent: the one handed back last, as it was left, or else a new one.
  // T is a component on its top node. Null when the key has no template with a T.
  template <class T>
  T* GetPrefab(std::string_view poolKey, Node& parent) {
    Node* copy = TakeIdle(poolKey, parent);
    if (!copy) copy = MakeCopy(FindTemplate(poolKey, Carries<T>), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // Hands a copy back. Nothing happens to one that is gone, or is idle already.
  void KillPrefab(std::string_view poolKey, Node* obj);

  // The T of the first template of a key that has one. It never wakes; it is there to be read.
  template <class T>
  T* GetPrefabObject(std::string_view key) {
    const Node* prototype = FindTemplate(key, Carries<T>);
    return prototype ? prototype->GetComponent<T>() : nullptr;
  }

  // A new inactive popup, which is destroyed when it closes if `isDestroy`.
  template <class T>
  T* AddPopup(std::string_view key, Node& parent, bool isDestroy) {
    const Node* popup = MakePopup(key, parent, isDestroy);
    return popup ? popup->GetComponent<T>() : nullptr;
  }

  // The template of an effect; null when there is none.
  const Element* GetParticleObject(VFX_Type key) const;

 private:
  struct PrefabData {
    void ReadFields(Fields& fields);

    std::string key;
    const Element* gameObject = nullptr;
    // An inactive copy, made when somebody first asks what the template carries.
    Ref<Node> prototype;
  };

  template <class T>
  static bool Carries(const Node& node) {
    return node.GetComponent<T>() != nullptr;
  }

  Node& ObjectPoolParent();
  void Prefill(std::string_view poolKey, int count);
  Node* TakeIdle(std::string_view poolKey, Node& parent);
  const Node* FindTemplate(std::string_view key, bool (*suits)(const Node&));
  static Node* MakeCopy(const Node* prototype, Node& parent);
  Node* MakePopup(std::string_view key, Node& parent, bool isDestroy);

  std::vector<PrefabData> prefabData;
  std::map<std::string, const Element*, std::less<>> popupData;
  std::map<VFX_Type, const Element*> vfxData;
  int customerPool = 0;
  int staffPool = 0;
  int productPool = 0;
  int purchaseBubblePool = 0;

  Ref<Node> objectPoolParent;
  std::map<std::string, std::vector<Ref<Node>>, std::less<>> _objectPool;
  // Everything in the pools. The Ref tells a copy from a later node at the same address.
  std::unordered_map<const Node*, Ref<Node>> _idle;
};

}  // namespace qb
