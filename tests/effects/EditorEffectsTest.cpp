/*
 * Tests the editor effect set against an editor host: its vocabulary and documentation, how
 * Editor_CreateUnit makes entities from a prefab, and how Editor_SetPropertyOverrideFlag marks
 * property overrides on metadata. Each test goes through the fixture's run or create. It then
 * checks the map, the entity layers, the editor's operation manager, the events the host shows and
 * the log. The fixture's constructor registers the crate prefab and two layers and selects Quay
 * before any test body runs. It then clears the log, so setup lines never reach the expectations.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"
#include "UpdateBudgetSpent.h"

#include "editor/application/Application.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "scenario/effect/editor/ScenarioEffects_Editor.h"

#include <string>
#include <vector>

namespace
{

// The editor with the prefab "demo/prefab/crate" (a transform, a mesh and a debug box)
// and the layers "Quay" (selected) and "Night lights".
class EditorEffectsTest : public effects_testing::EffectsFixture
{
protected:
    EditorEffectsTest()
    {
        host().getPrefabManager().addPrefab(
            "demo/prefab/crate", {"qsf::TransformComponent", "qsf::MeshComponent", "qsf::DebugBoxComponent"});
        qsf::LayerManager& layers = host().getMainMap().getLayerManager();
        quay = layers.getOrCreateLayer("Quay").getId();
        night = layers.getOrCreateLayer("Night lights").getId();
        // The selected layer is what a "Current" layer argument resolves to, so Quay is the layer
        // a run with the default layer must put entities in.
        editor().getSelectionSystem().getLayerSelectionManager().setSelectedId(quay);
        log().clear();
    }

    qsf::editor::Application& editor()
    {
        // A reference dynamic_cast throws std::bad_cast when the host's application is not an
        // editor application, so a wrong host fails the test instead of being read as the wrong
        // type.
        return dynamic_cast<qsf::editor::Application&>(*host().getApplication());
    }

    std::uint32_t layerOf(std::uint64_t id)
    {
        const qsf::Layer* layer = host().getMainMap().getLayerManager().findLayerOfEntity(id);
        // ~0u stands for an entity that no layer holds, such as one an undo has removed.
        return layer != nullptr ? layer->getId() : ~0u;
    }

    std::uint32_t quay = 0;
    std::uint32_t night = 0;
};

// The documented defaults and descriptions are compared exactly as the set declares them. The
// parameter descriptions are all expected to be empty.
TEST_F(EditorEffectsTest, TheVocabularyKeepsItsDefaultsAndTexts)
{
    using Set = script::ScenarioEffects_Editor;
    const std::vector<effects_testing::Vocabulary> names = {
        {"Editor_CreateUnit", "Editor",
         "s:Local Asset Id=-1|s:Entity List=new_unit|s:Number=1|s:Layer (Current / BaseLayer / or a "
         "layername=Current|b:push editor operation?=false"},
        {"Editor_SetPropertyOverrideFlag", "Editor",
         "s:Entity List=new_unit|s:Only overwritting -All- is supported for "
         "now=qsf::MetaDataComponent|s:either "
         "-All- or use a specific component property name=Name"}};
    effects_testing::expectVocabulary<Set>(names);
    effects_testing::expectDocumentedParameters<Set>(names);
    effects_testing::expectDocumentedTexts<Set>(
        {{"Editor_CreateUnit", "Create a unit but in editor", {"", "", "", "", ""}},
         {"Editor_SetPropertyOverrideFlag", "Create a unit but in editor", {"", "", ""}}});
}

TEST_F(EditorEffectsTest, CreateUnitMakesEachEntityAsAnUndoableOperationAtTheOrigin)
{
    // The number argument names a numeric variable here, so the count of 3 is read from "count"
    // when the effect runs.
    handler->SetNumericVariable("count", 3.0f);
    run({"Editor_CreateUnit", "demo/prefab/crate", "crates", "count"});
    const std::vector<std::uint64_t> crates = handler->GetEntityIdsFromString("crates");
    ASSERT_EQ(crates.size(), 3u);
    // Each entity is its own undo entry: 3 crates give an undo count of 3, not one grouped
    // operation.
    EXPECT_EQ(editor().getOperationManager().getUndoCount(), 3u);
    for (const std::uint64_t id : crates)
    {
        const qsf::Entity* crate = host().getMainMap().getEntityById(id);
        ASSERT_NE(crate, nullptr);
        // No position argument is given, so each crate stands at the origin.
        EXPECT_EQ(crate->getComponent<qsf::TransformComponent>()->getPosition(), glm::vec3(0.0f));
        EXPECT_EQ(crate->getComponent<qsf::MetadataComponent>()->getBasePrefab().getLocalAssetName(),
                  "demo/prefab/crate");
        EXPECT_EQ(layerOf(id), quay);
    }
    // Only the first shown event is checked, the one for the first crate made.
    EXPECT_EQ(host().getShownEvents().getLines().front(),
              "[EDITOR] entity " + std::to_string(crates[0]) +
                  " created from demo/prefab/crate in layer Quay");
    EXPECT_TRUE(logTexts().empty());

    // Undo takes back the newest operation alone.
    host().getShownEvents().clear();
    // Undo removes crates[2] alone while crates[1] stays, and the undo count drops from 3 to 2.
    ASSERT_TRUE(editor().getOperationManager().undo());
    EXPECT_EQ(host().getMainMap().getEntityById(crates[2]), nullptr);
    EXPECT_NE(host().getMainMap().getEntityById(crates[1]), nullptr);
    EXPECT_EQ(layerOf(crates[2]), ~0u);
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[EDITOR] undo Create entity " + std::to_string(crates[2]),
                                        "[EDITOR] entity " + std::to_string(crates[2]) + " removed"}));
    EXPECT_EQ(editor().getOperationManager().getUndoCount(), 2u);
}

TEST_F(EditorEffectsTest, CreateUnitChoosesTheLayerAndAMeshDropsTheDebugBox)
{
    host().getPrefabManager().addPrefab("demo/prefab/box",
                                        {"qsf::TransformComponent", "qsf::DebugBoxComponent"});
    // Each case pairs the layer argument with the layer id the made entity must end up in.
    struct Case
    {
        std::string layer;
        std::uint32_t expected;
    };
    const std::vector<Case> cases = {
        {"Current", quay}, {"BaseLayer", 0}, {"Night lights", night}, {"Attic", quay}};
    for (const Case& c : cases)
    {
        // Emptying the list on each pass keeps "made" to the single entity of the current case.
        handler->ClearEntityList("made", true);
        run({"Editor_CreateUnit", "demo/prefab/crate", "made", "1", c.layer});
        const std::vector<std::uint64_t> made = handler->GetEntityIdsFromString("made");
        ASSERT_EQ(made.size(), 1u) << c.layer;
        EXPECT_EQ(layerOf(made[0]), c.expected) << c.layer;
    }
    // The newest operation comes from the last case and is a compound whose text equals its first
    // sub-operation's text.
    const auto* backup = dynamic_cast<const qsf::editor::base::CompoundOperation*>(
        editor().getOperationManager().getNewestOperation());
    ASSERT_NE(backup, nullptr);
    EXPECT_EQ(backup->getText(), backup->getOperations().front()->getText());
    const qsf::Entity* crate = host().getMainMap().getEntityById(handler->GetEntityIdsFromString("made")[0]);
    // The crate prefab holds a mesh, so the made entity carries no debug box component.
    EXPECT_EQ(crate->getComponentById(qsf::StringHash("qsf::DebugBoxComponent")), nullptr);
}

// However large the count, one run makes at most the most of one update, and a prefab that makes
// nothing ends the run at once.
TEST_F(EditorEffectsTest, CreateUnitStopsAtTheMostOfOneUpdateOrAtTheFirstEntityItCannotMake)
{
    // most is the entity budget of one update and caps any single run.
    const std::size_t most = script::UpdateBudget::MAX_ENTITIES;
    const std::string stopped = effects_testing::entitiesSpent("Editor_CreateUnit");
    struct Case
    {
        std::string prefab;
        std::string number;
        std::size_t made;
        std::vector<std::string> errors;
    };
    // An exact count of most makes most with no error. A count of 2147483647 or 1e30 also stops at
    // most and logs the one error line given by entitiesSpent. The unknown kayak prefab makes 0
    // and logs no error.
    const std::vector<Case> cases{
        {"demo/prefab/crate", std::to_string(most), most, {}},
        {"demo/prefab/crate", "2147483647", most, {stopped}},
        {"demo/prefab/crate", "1e30", most, {stopped}},
        {"demo/prefab/kayak", "2147483647", 0, {}},
    };
    for (const Case& c : cases)
    {
        handler->ClearEntityList("made", true);
        log().clear();
        // Each case starts a fresh update, so budget spent by the previous case cannot cut this
        // one.
        script::UpdateBudget::get().startUpdate();
        run({"Editor_CreateUnit", c.prefab, "made", c.number});
        EXPECT_EQ(handler->GetEntityIdsFromString("made").size(), c.made) << c.prefab << " " << c.number;
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), c.errors) << c.prefab << " " << c.number;
    }
}

TEST_F(EditorEffectsTest, TheAssetCheckReadsTheIdAsWrittenAndWarnsOncePerUpdate)
{
    handler->SetStringVariable("prefab", "demo/prefab/crate");
    // The entity is made from the variable, but the asset check reads "svar(prefab" as written. So
    // one crate is made, and the check warns with the literal text.
    script::Effect* byVariable = create({"Editor_CreateUnit", "svar(prefab", "made"});
    script::Effect* unknown = create({"Editor_CreateUnit", "demo/prefab/kayak", "made"});
    // Both records run together: only the first warning, for "svar(prefab", is logged, and the
    // kayak record makes nothing and adds no second line.
    run(std::vector<script::Effect*>{byVariable, unknown});
    const std::string warning =
        "Editor_CreateUnitEffect: you tried to create a prefab but your asset name was not found ";
    EXPECT_EQ(infoLines(), (std::vector<std::string>{warning + "svar(prefab"}));
    EXPECT_EQ(handler->GetEntityIdsFromString("made").size(), 1u);

    log().clear();
    // After the log is cleared, two kayak records log the kayak warning once and add no entity, so
    // the count stays 1.
    run(std::vector<script::Effect*>{unknown, unknown});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{warning + "demo/prefab/kayak"}));
    EXPECT_EQ(handler->GetEntityIdsFromString("made").size(), 1u);
}

TEST_F(EditorEffectsTest, InAGameCreateUnitRefusesWithOneWarningPerUpdate)
{
    host().setMode(qsf::HostMode::GAME);
    script::Effect* create3 = create({"Editor_CreateUnit", "demo/prefab/crate", "made", "3"});
    // Three executions over two runs give exactly two warning lines and no entities at all.
    run(std::vector<script::Effect*>{create3, create3});
    run({create3});
    const std::string warning = "you tried to call Editor_CreateUnitEffect but you are not in editor";
    EXPECT_EQ(infoLines(), (std::vector<std::string>{warning, warning}));
    EXPECT_TRUE(handler->GetEntityIdsFromString("made").empty());
}

TEST_F(EditorEffectsTest, OverrideFlagsMarkEveryPropertyOrOneThatCampKnows)
{
    // The quay entity is named through the list "quay" and the lamp through its id text, so both
    // ways of naming entities are covered.
    qsf::Entity& quayEntity = host().getMainMap().createEntity();
    qsf::Entity& lamp = host().getMainMap().createEntity();
    auto* quayMetadata = quayEntity.createComponent<qsf::MetadataComponent>();
    auto* lampMetadata = lamp.createComponent<qsf::MetadataComponent>();
    handler->AddEntityToList("quay", quayEntity.getId());
    const std::uint32_t name = qsf::StringHash("Name");
    const std::uint32_t description = qsf::StringHash("Description");
    const std::uint32_t colour = qsf::StringHash("Colour");

    // "All" marks every property of the component, so both Name and Description come out
    // overridden.
    run({"Editor_SetPropertyOverrideFlag", "quay", "qsf::MetadataComponent", "All"});
    EXPECT_EQ(quayMetadata->getPropertyOverrideState(name), qsf::Object::PROPERTY_OVERRIDDEN);
    EXPECT_EQ(quayMetadata->getPropertyOverrideState(description), qsf::Object::PROPERTY_OVERRIDDEN);

    // With no fourth token the property defaults to Name, so only Name is overridden and
    // Description stays not overridden.
    run({"Editor_SetPropertyOverrideFlag", std::to_string(lamp.getId()), "qsf::MetadataComponent"});
    EXPECT_EQ(lampMetadata->getPropertyOverrideState(name), qsf::Object::PROPERTY_OVERRIDDEN);
    EXPECT_EQ(lampMetadata->getPropertyOverrideState(description), qsf::Object::PROPERTY_NOT_OVERRIDDEN);

    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[EDITOR] entity " + std::to_string(quayEntity.getId()) +
                                            " qsf::MetadataComponent: every property overridden",
                                        "[EDITOR] entity " + std::to_string(lamp.getId()) +
                                            " qsf::MetadataComponent: property Name overridden"}));

    // The defaults name no component: qsf::MetaDataComponent is not the metadata's class.
    host().getShownEvents().clear();
    run(std::vector<std::string>{"Editor_SetPropertyOverrideFlag", "quay"});
    EXPECT_TRUE(host().getShownEvents().getLines().empty());

    // A property camp does not know keeps no state; the host warns.
    log().clear();
    // Colour's hash matches no property: its state reads as unknown, the host logs the hash as a
    // number and no event is shown.
    run({"Editor_SetPropertyOverrideFlag", std::to_string(lamp.getId()), "qsf::MetadataComponent", "Colour"});
    EXPECT_EQ(lampMetadata->getPropertyOverrideState(colour), qsf::Object::PROPERTY_OVERRIDE_UNKNOWN);
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"qsf::InheritedObject: entity " + std::to_string(lamp.getId()) +
                                        " qsf::MetadataComponent has no property with the id " +
                                        std::to_string(colour)}));
    EXPECT_TRUE(host().getShownEvents().getLines().empty());
}

} // namespace
