// The inventory (Inventar) on a fixture scene with twelve slots and the item templates of
// codes 0 to 5, and dragging items onto fixture drop targets (tests/fixtures/inventory).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/script.h"
#include "engine/render/sprite.h"
#include "engine/scene/content_source.h"
#include "game/Scripts/Inventar.h"
#include "game/Scripts/Item_magnit.h"
#include "game/Scripts/Level_1/Molnia_begunok.h"
#include "game/Scripts/Menu/Game_data.h"
#include "game/Scripts/World_pickup.h"
#include "game/harness_names.h"
#include "harness/scenario.h"

// A drop target on the common steps, accepting the tag `teg` as the copy `Kod_knopki`.
class Fx_magnit : public hw::Script {
 public:
  std::string teg;
  std::string Kod_knopki;
  hw::Ref<hw::GameObject> pokazat;
  int32_t prinyato = 0;
  void on_contact_enter(hw::GameObject& other) override {
    if (magnit_prinyat(engine(), other, {.teg = teg, .Kod_knopki = Kod_knopki, .pokazat = pokazat}))
      ++prinyato;
  }
};
HW_SCRIPT(Fx_magnit, HW_FIELD(teg) HW_FIELD(Kod_knopki) HW_FIELD(pokazat) HW_FIELD(prinyato))

// The key's target on the car, until the car exists: the key (tag "Kran") only once all
// four parts are in (L2_Gol_5_OK).
class Fx_Kluch_magnit : public hw::Script {
 public:
  hw::Ref<hw::GameObject> kluch;
  void on_contact_enter(hw::GameObject& other) override {
    if (!Game_data::L2_Gol_5_OK) return;
    magnit_prinyat(engine(), other,
                   {.teg = "Kran", .Kod_knopki = "iKluch(Clone)", .pokazat = kluch,
                    .flag = &Game_data::L2_kluch_v_avto});
  }
};
HW_SCRIPT(Fx_Kluch_magnit, HW_FIELD(kluch))

namespace {

const std::string kFixtures = std::string(HW_TEST_DIR) + "/fixtures/inventory";

std::shared_ptr<hw::ManagedIntList> codes(std::vector<int32_t> v) {
  auto l = std::make_shared<hw::ManagedIntList>();
  for (int32_t c : v) l->add(c);
  return l;
}

class InventarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game_data::reset();
    source_ = std::make_unique<hw::ContentSource>(kFixtures + "/content");
    engine_.log().set_echo(false);
    engine_.set_source(source_.get());
  }
  void TearDown() override { Game_data::reset(); }
  Inventar& load() {
    engine_.load_scene_now(0);
    engine_.run_frame(1.0f / 60.0f);
    return *engine_.find("Inventar")->get_component<Inventar>();
  }
  // The item names in slot order, each checked to stand on the slot of its index.
  std::vector<std::string> items(const Inventar& inv) {
    std::vector<std::string> out;
    for (size_t i = 0; i < inv.Inventar_spisok.size(); ++i) {
      hw::GameObject* o = inv.Inventar_spisok[i].get();
      if (!o) {
        out.push_back("<gone>");
        continue;
      }
      const hw::Vec3 p = o->transform().position();
      const hw::Vec3 q = inv.Predmeto_mesto[i]->transform().position();
      EXPECT_NEAR(p.x, q.x, 1e-4) << o->name() << " in slot " << i;
      EXPECT_NEAR(p.y, q.y, 1e-4) << o->name() << " in slot " << i;
      out.push_back(o->name());
    }
    return out;
  }
  // An object by name, inactive ones included (engine lookups see active ones only).
  hw::GameObject* any(std::string_view name) {
    hw::GameObject* found = nullptr;
    engine_.scene()->visit([&](hw::GameObject& o) {
      if (o.name() == name) found = &o;
      return found == nullptr;
    });
    return found;
  }
  std::vector<int32_t> list(const Inventar& inv) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < inv.Inventar_spisok_N->count(); ++i)
      out.push_back(inv.Inventar_spisok_N->at(i));
    return out;
  }
  bool logged(std::string_view text) {
    for (const std::string& l : engine_.log().lines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  hw::Engine engine_;
  std::unique_ptr<hw::ContentSource> source_;
};

TEST_F(InventarTest, AbsentListStaysOwnUntilTheFirstPickupHandsItOver) {
  Inventar& inv = load();
  EXPECT_TRUE(inv.Inventar_spisok.empty());
  EXPECT_EQ(Game_data::Inventar_spisok_N, nullptr);
  inv.Dobavlenie_predmeta(1);
  ASSERT_NE(Game_data::Inventar_spisok_N, nullptr);
  EXPECT_EQ(Game_data::Inventar_spisok_N.get(), inv.Inventar_spisok_N.get());
  EXPECT_EQ(items(inv), (std::vector<std::string>{"iKran(Clone)"}));
  EXPECT_EQ(list(inv), (std::vector<int32_t>{1}));
  // A standard list: capacity 4 at the first add, one change counted.
  EXPECT_EQ(inv.Inventar_spisok_N->capacity(), 4);
  EXPECT_EQ(inv.Inventar_spisok_N->version(), 1);
}

TEST_F(InventarTest, StartRebuildsTheCodesInOrderOnTheSameListObject) {
  Game_data::Inventar_spisok_N = codes({5, 0, 1});
  hw::ManagedIntList* shared = Game_data::Inventar_spisok_N.get();
  Inventar& inv = load();
  EXPECT_EQ(inv.Inventar_spisok_N.get(), shared);
  EXPECT_EQ(items(inv),
            (std::vector<std::string>{"iKluch(Clone)", "iProbka(Clone)", "iKran(Clone)"}));
  // Each copy is a child of its slot.
  for (size_t i = 0; i < 3; ++i)
    EXPECT_EQ(inv.Inventar_spisok[i]->parent(), inv.Predmeto_mesto[i].get());
}

TEST_F(InventarTest, FourteenCodesShowTwelveItemsAndKeepTheList) {
  Game_data::Inventar_spisok_N = codes({0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 0, 1});
  Inventar& inv = load();
  EXPECT_EQ(inv.Inventar_spisok.size(), 12u);
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 14);
  EXPECT_EQ(items(inv)[11], "iKluch(Clone)");
  // A further add has no slot: refused with a message, nothing changes.
  EXPECT_FALSE(inv.Dobavlenie_predmeta(2));
  EXPECT_TRUE(logged("Inventar: no free slot for item code 2"));
  EXPECT_EQ(inv.Inventar_spisok.size(), 12u);
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 14);
}

TEST_F(InventarTest, UnknownCodeIsRefusedWithAMessage) {
  Inventar& inv = load();
  EXPECT_FALSE(inv.Dobavlenie_predmeta(9));
  EXPECT_FALSE(inv.Dobavlenie_predmeta(-1));
  EXPECT_TRUE(logged("Inventar: no item template for code 9"));
  EXPECT_TRUE(inv.Inventar_spisok.empty());
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 0);
  EXPECT_EQ(Game_data::Inventar_spisok_N, nullptr);
}

struct RemovalCase {
  const char* id;
  const char* what;
  std::vector<int32_t> start;
  const char* name;
  std::vector<std::string> items_after;
  std::vector<int32_t> codes_after;
};

class InventarRemoval : public InventarTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(InventarRemoval, RemovesTheFirstMatchAndClosesTheGap) {
  const RemovalCase& c = GetParam();
  Game_data::Inventar_spisok_N = codes(c.start);
  Inventar& inv = load();
  // Knock the items off their slots: every removal re-aligns.
  for (auto& o : inv.Inventar_spisok) o->transform().set_position({9, 9, 0});
  inv.Udalenie(c.name);
  engine_.run_frame(1.0f / 60.0f);
  EXPECT_EQ(items(inv), c.items_after) << c.what;
  EXPECT_EQ(list(inv), c.codes_after) << c.what;
  EXPECT_EQ(Game_data::Inventar_spisok_N.get(), inv.Inventar_spisok_N.get());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InventarRemoval,
    ::testing::Values(
        RemovalCase{"Middle", "the middle one", {0, 1, 5}, "iKran(Clone)",
                    {"iProbka(Clone)", "iKluch(Clone)"}, {0, 5}},
        RemovalCase{"MissingName", "a missing name", {0, 1, 5}, "iKrylo(Clone)",
                    {"iProbka(Clone)", "iKran(Clone)", "iKluch(Clone)"}, {0, 1, 5}},
        RemovalCase{"NameWithoutClone", "a name without (Clone)", {0, 1}, "iKran",
                    {"iProbka(Clone)", "iKran(Clone)"}, {0, 1}},
        RemovalCase{"TwoOfOneName", "two of one name: the leftmost", {1, 0, 1}, "iKran(Clone)",
                    {"iProbka(Clone)", "iKran(Clone)"}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.id); });

TEST_F(InventarTest, ClearingRemovesEveryItemAndReturns) {
  Game_data::Inventar_spisok_N = codes({0, 1, 5});
  Inventar& inv = load();
  std::vector<hw::Ref<hw::GameObject>> copies = inv.Inventar_spisok;
  inv.Clear_inventar();
  EXPECT_TRUE(inv.Inventar_spisok.empty());
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 0);
  EXPECT_EQ(Game_data::Inventar_spisok_N.get(), inv.Inventar_spisok_N.get());
  for (auto& o : copies) EXPECT_FALSE(o) << "a copy survived the clearing";
}

// Every pickup of the table: its code, its flag, the 0.2 s vanish, never twice.
TEST_F(InventarTest, PickupsAddTheirCodeSetTheirFlagAndVanish) {
  struct Case {
    const char* name;
    int32_t code;
    bool* flag;
  };
  const Case cases[] = {{"Probka", 0, &Game_data::L1_Gol_4_probka_vykl},
                        {"Kran", 1, &Game_data::L1_Gol_4_kran_vykl},
                        {"Rychag_edu", 2, nullptr},
                        {"Krylo", 3, nullptr},
                        {"Ochki", 4, nullptr},
                        {"Kluch", 5, &Game_data::L2_kluch_vykl},
                        {"Lampa_0", 6, &Game_data::L3_Lampa_0_vykl},
                        {"Lampa_1", 7, &Game_data::L3_Lampa_1_vykl}};
  Inventar& inv = load();
  std::vector<int32_t> want;
  for (const Case& c : cases) {
    hw::GameObject* o = engine_.find(c.name);
    ASSERT_NE(o, nullptr) << c.name;
    auto* pickup = dynamic_cast<hw::Script*>(o->get_component<hw::Script>());
    ASSERT_NE(pickup, nullptr) << c.name;
    if (c.flag) {
      EXPECT_FALSE(*c.flag) << c.name;
    }
    pickup->on_press();
    // The fixture has templates for codes 0 to 6 only: code 7 is refused with a message
    // and the lamp stays where it lies, not taken.
    const bool fits = c.code < static_cast<int32_t>(inv.Predmet.size());
    if (fits) want.push_back(c.code);
    EXPECT_EQ(list(inv), want) << c.name;
    if (c.flag) {
      EXPECT_EQ(*c.flag, fits) << c.name;
    }
    EXPECT_TRUE(o->active_self()) << c.name;
    for (int i = 0; i < 15; ++i) engine_.run_frame(1.0f / 60.0f);
    EXPECT_EQ(o->active_self(), !fits) << c.name;
    pickup->on_press();
    EXPECT_EQ(list(inv), want) << c.name << " taken twice";
    if (!fits) {
      EXPECT_TRUE(logged("no item template for code 7"));
    }
  }
  EXPECT_TRUE(engine_.find("Inventar_ukaz")->active_self());
}

TEST_F(InventarTest, PickupsRefuseOutOfReachHiddenInventoryPointerAndTakenFlags) {
  Inventar& inv = load();
  // 1.7 from the player: nothing.
  engine_.find("Kran_daleko")->get_component<hw::Script>()->on_press();
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 0);
  // The lever pointer showing: the wing and the glasses wait.
  hw::GameObject* ukaz = engine_.find("Krylo")->get_component<Krylo>()->rychag_ukaz.get();
  ASSERT_NE(ukaz, nullptr);
  ukaz->set_active(true);
  engine_.find("Krylo")->get_component<hw::Script>()->on_press();
  engine_.find("Ochki")->get_component<hw::Script>()->on_press();
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 0);
  ukaz->set_active(false);
  // The inventory hidden: the tutorial items, the key and the lamps refuse; the tap
  // handle does not ask.
  engine_.find("Inventar")->set_active(false);
  for (const char* n : {"Krylo", "Ochki", "Rychag_edu", "Kluch", "Lampa_0"})
    engine_.find(n)->get_component<hw::Script>()->on_press();
  EXPECT_EQ(inv.Inventar_spisok_N->count(), 0);
  engine_.find("Kran")->get_component<hw::Script>()->on_press();
  EXPECT_EQ(list(inv), (std::vector<int32_t>{1}));
}

TEST_F(InventarTest, APickupAlreadyTakenIsHiddenWhenTheSceneStarts) {
  Game_data::L1_Gol_4_kran_vykl = true;
  Game_data::L2_kluch_vykl = true;
  load();
  EXPECT_FALSE(any("Kran")->active_self());
  EXPECT_FALSE(any("Kluch")->active_self());
  EXPECT_TRUE(any("Probka")->active_self());
}

// A held item shows outside the bag's mask and only inside it again once let go; a lamp
// whose slot index changed while it was held (the item before it used up) ends in its new
// slot.
TEST_F(InventarTest, HeldItemsLeaveTheMaskAndLampsFollowTheRealignment) {
  Game_data::Inventar_spisok_N = codes({0, 6, 1});
  Inventar& inv = load();
  engine_.find("Molnia_beg")->get_component<Molnia_begunok>()->molnia_otkryta = true;
  hw::GameObject* lampa = inv.Inventar_spisok[1].get();
  hw::GameObject* kran = inv.Inventar_spisok[2].get();
  auto step = [&] { engine_.run_frame(1.0f / 60.0f); };
  auto at = [&](hw::GameObject* o) {
    return engine_.world_to_screen(o->transform().position());
  };
  for (hw::GameObject* item : {lampa, kran}) {
    hw::Sprite* s = item->get_component<hw::Sprite>();
    engine_.input().press_at(at(item));
    step();
    for (int i = 1; i <= 10; ++i) {
      engine_.input().move_to(engine_.world_to_screen({0.2f * i, -0.2f * i, 0}));
      step();
    }
    EXPECT_EQ(s->mask, hw::MaskInteraction::None) << item->name();
    if (item == lampa) inv.Udalenie("iProbka(Clone)");
    engine_.input().release();
    step();
    EXPECT_EQ(s->mask, hw::MaskInteraction::VisibleInside) << item->name();
  }
  // A dropped item shakes before it settles on its slot.
  for (int i = 0; i < Inventar::kShakeFrames; ++i) step();
  EXPECT_EQ(items(inv), (std::vector<std::string>{"iLampa_0(Clone)", "iKran(Clone)"}));
}

TEST(InventoryDrag, FixtureTargets) {
  Game_data::reset();
  hw::ScenarioOptions options;
  options.names = game::harness_names();
  options.make_source = [] {
    return std::unique_ptr<hw::SceneSource>(new hw::ContentSource(kFixtures + "/content"));
  };
  std::ostringstream out;
  EXPECT_EQ(hw::run_scenarios({kFixtures + "/drag.scn", kFixtures + "/lamp.scn"}, options, out), 0)
      << out.str();
  Game_data::reset();
}

}  // namespace
