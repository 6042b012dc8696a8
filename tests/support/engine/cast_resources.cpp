#include "tests/support/engine/cast_resources.h"

#include <utility>

TestCel Block(int width, int height, char letter) {
    return {.image = DibOf(Picture(height, std::string(width, letter)))};
}

Situation Doing(std::vector<Action> entryActions, std::vector<Action> tickActions) {
    return {{Never()}, std::move(entryActions), std::move(tickActions)};
}

Situation Walking(int sequence, Rule until) {
    return {.rules = {std::move(until)},
            .entryActions = {Do(CommandCode::SelectSequence, sequence)},
            .tickActions = {Do(CommandCode::StepSequence)}};
}

ActorDefinition FromTemplate(ActorDefinition definition) {
    definition.v.fromTemplate = true;
    definition.h.fromTemplate = true;
    definition.directionFromTemplate = true;
    return definition;
}

void AddActor(ResourceLibrary& resources, int id, const TestActor& actor) {
    ActorDefinition definition = actor.definition;
    definition.spriteId = id;
    AddSprite(resources, id, actor.cels);
    definition.scriptId = id;
    resources.Add(kResActorScript, id, Encode(ScriptRecord{actor.script}));

    definition.firstSequenceId = 100 * id;
    for (const SequenceRecord& sequence : actor.sequences)
        resources.Add(kResSequence, 100 * id + definition.sequenceCount++, Encode(sequence));
    if (!actor.children.empty()) {
        definition.childrenId = 100 + id;
        resources.Add(kResCastList, definition.childrenId, Encode(actor.children));
    }
    if (!actor.contacts.empty()) {
        definition.contactTableId = id;
        resources.Add(kResContactTable, id, Encode(actor.contacts));
    }
    resources.Add(kActorKind, id, Encode(definition));
}

void AddProp(ResourceLibrary& resources, int id, const TestCel& cel, RangeDefinition definition) {
    definition.spriteId = id;
    AddSprite(resources, id, {cel});
    resources.Add(kRangeMemberKind, id, Encode(definition));
}

ObjectTemplate ActorAt(int id, Point position, int direction) {
    return {.kind = kActorKind, .definitionId = id, .position = position, .direction = direction};
}

ObjectTemplate PropAt(int id, Point position, int depthOffset) {
    return {.kind = kRangeMemberKind,
            .definitionId = id,
            .position = position,
            .depthOffset = depthOffset};
}
