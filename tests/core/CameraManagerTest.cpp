/*
 * Takes a camera rig through queued trips frame by frame and reads the outcome from a story
 * string, which shows order, repetition and dropped trips alike. With no trip under way the rig
 * follows the player. Setting hooks.isPopup plays the part of an open popup.
 */
#include "core/CameraManager.h"
#include "core/MainCameraScaler.h"
#include "engine/render/Camera.h"
#include "tests/core/TestCore.h"

namespace qb {
namespace {

struct CameraManagerTest : TestCore {
  CameraManagerTest() { hooks.player = &Root().AddChild("Player"); }

  // Writes its name to the story when it starts, and in capitals when it arrives.
  CameraEvent Trip(char name, Node* destination) {
    return {destination, [=, this] { story += name; },
            [=, this] { story += static_cast<char>(std::toupper(name)); }};
  }

  Node& rig = Make(R"(<Node position="0 0 -10"><CameraManager smoothSpeed="0.5"/>
                        <Node><Camera size="8"/></Node></Node>)");
  Node& oven = Make(R"(<Node position="6 4 3"/>)");
  // The rig above has to be made first, as the manager and the main camera come from it; keep the
  // order of these members.
  CameraManager& manager = *CameraManager::Instance();
  float& size = Camera::Main()->orthographicSize;
  std::string story;
};

TEST_F(CameraManagerTest, FollowsByAShareOfTheWayEachFrame) {
  hooks.player->SetPosition(Vec3(8, 4, 5));
  Step(2);
  // The distance left is halved in each frame: x goes 0, 4, 6 and y 0, 2, 3. The depth stays the
  // rig's own.
  EXPECT_EQ(rig.Position(), Vec3(6, 3, -10));
}

TEST_F(CameraManagerTest, GlidesZoomsHoldsAndComesBack) {
  CameraEvent trip = Trip('a', &oven);
  trip.AddPos = {0, -1};
  trip.ZoomSize = 5;
  manager.AddCameraEvent(trip);
  manager.AddCameraEvent(Trip('b', nullptr));
  Step(28);
  EXPECT_EQ(story, "a");
  Step(30);
  EXPECT_EQ(story, "aA");
  EXPECT_TRUE(IsAt(rig, {6, 3}));
  EXPECT_EQ(rig.Position().z, -10);
  EXPECT_NEAR(size, 5, 0.01f);

  Step(30);
  EXPECT_EQ(story, "aAbB");
  EXPECT_FALSE(manager.IsCameraEvents());
  EXPECT_TRUE(IsAt(rig, {0, 0}));
  EXPECT_EQ(size, 8);

  // Once the queue is empty the manager has to leave the size alone, so that others can set it.
  size = 9;
  Step(5);
  EXPECT_EQ(size, 9);
}

TEST_F(CameraManagerTest, ThePlayersZoomComesBackAfterAHeldTripAndOneThatFollowsAtOnce) {
  const CameraEvent closeUp{.Destination = &oven, .ZoomSize = 5};
  hooks.isPopup = true;
  manager.AddCameraEvent(closeUp);
  hooks.isPopup = false;
  manager.RunCameraEvent();
  while (manager.IsCameraEvents()) Step();
  // Added as soon as the queue is empty. The size to come back to is still 8, not whatever the
  // camera shows at that moment.
  manager.AddCameraEvent(closeUp);
  Step(120);
  EXPECT_EQ(size, 8);
}

TEST_F(CameraManagerTest, APopupHoldsBackOrdinaryEventsOnly) {
  hooks.isPopup = true;
  manager.AddCameraEvent(Trip('a', nullptr));
  // A unique event is refused while another waits, so x is missing from the story.
  manager.AddUniqueCameraEvent(Trip('x', nullptr));
  Step(5);
  EXPECT_EQ(story, "");
  manager.RunCameraEvent();
  manager.AddNewCameraEvent(Trip('b', nullptr));
  manager.AddUniqueCameraEvent(Trip('c', nullptr));
  EXPECT_EQ(story, "aAbBcC");
}

TEST_F(CameraManagerTest, APopupThatClosesDuringAnEventDoesNotRestartIt) {
  CameraEvent trip = Trip('a', &oven);
  trip.WaitTime = 3;
  manager.AddNewCameraEvent(trip);
  for (int frame = 0; frame < 85; ++frame) {
    // Called in each frame, it must not start the trip anew, which would put off its end.
    manager.RunCameraEvent();
    Step();
  }
  EXPECT_FALSE(manager.FollowingPlayer());
  Step(10);
  EXPECT_TRUE(manager.FollowingPlayer());
  EXPECT_EQ(story, "aA");
}

TEST_F(CameraManagerTest, AKilledEventArrivesAndLeavesLaterOnesAlone) {
  manager.AddCameraEvent(Trip('a', &oven));
  manager.AddCameraEvent(Trip('x', &oven));
  Step(20);
  manager.KillCameraEvent();
  // The running trip still gets its arrival; the waiting x is dropped without a start.
  EXPECT_EQ(story, "aA");
  EXPECT_TRUE(manager.FollowingPlayer());

  manager.AddCameraEvent(Trip('b', &oven));
  Step(55);
  EXPECT_EQ(story, "aAbB");
  EXPECT_TRUE(manager.IsCameraEvents());
}

TEST_F(CameraManagerTest, ACallbackMayKillTheQueue) {
  const auto kill = [this] { manager.KillCameraEvent(); };
  // The queue is emptied from a start, from an arrival, and from the arrival of an event without a
  // destination.
  for (const CameraEvent& event :
       {CameraEvent{&oven, kill}, CameraEvent{&oven, {}, kill}, CameraEvent{nullptr, {}, kill}}) {
    manager.AddCameraEvent(event);
    Step(90);
    EXPECT_TRUE(manager.FollowingPlayer());
    EXPECT_FALSE(manager.IsCameraEvents());
  }
}

TEST_F(CameraManagerTest, TheScalerBlendsBetweenWidthAndHeight) {
  auto* scaler = Make(R"(<Node><MainCameraScaler matchWidthOrHeight="0.5"/></Node>)")
                     .GetComponent<MainCameraScaler>();
  // The height is 4 times 1334 at an unchanged width. Halfway between the factors 1 and 4 lies 2
  // when blended by ratio, where an average would give 2.5; twice 6.67 is 13.34. The zoom below is
  // added: 6.67 + 1.
  EXPECT_NEAR(scaler->GetResolvedSize(750, 4 * 1334), 13.34f, 0.001f);
  scaler->zoomValue = 1;
  scaler->ResolveCameraSize();
  EXPECT_NEAR(size, 7.67f, 0.001f);
}

}  // namespace
}  // namespace qb
