#include "engine/formats/script_record.h"

#include "engine/formats/counted_list.h"

namespace {

// Behaviours, situations and rules are blocks, which start with a length that counts itself. The
// result is a reader of the rest, and is empty when the length cannot be right.
ByteReader TakeBlock(ByteReader& reader) {
    constexpr int kLengthSize = 2;
    const int length = reader.I16();
    return ByteReader{length >= kLengthSize ? reader.Take(length - kLengthSize) : ByteView{}};
}

bool ReadChoice(ByteReader& reader, WeightedChoice& choice) {
    choice = {reader.I16(), reader.I16()};
    return true;
}

bool ReadRule(ByteReader& reader, Rule& rule) {
    ByteReader block = TakeBlock(reader);
    rule.next = block.I16();
    rule.range = {block.I16(), block.I16()};
    rule.gate = block.I16();
    block.Skip(2);
    rule.type = block.I16();
    rule.p1 = block.I16();
    rule.p2 = block.I16();
    rule.p3 = block.I16();
    block.Skip(10);
    if (rule.next == Rule::kWeightedChoice)
        return ReadCountedList(block, rule.choices, ReadChoice);

    block.Skip(2);
    return block.Ok();
}

bool ReadAction(ByteReader& reader, Action& action) {
    action.target = reader.I16();
    reader.Skip(2);
    action.code = static_cast<CommandCode>(reader.I16());
    action.p0 = reader.I32();
    action.p1 = reader.I32();
    action.test = static_cast<ResultTest>(reader.I16());
    action.value = reader.I32();
    action.ruleToArm = reader.I16();
    return true;
}

bool ReadSituation(ByteReader& reader, Situation& situation) {
    ByteReader block = TakeBlock(reader);
    block.Skip(6);
    return ReadCountedList(block, situation.rules, ReadRule) &&
           ReadCountedList(block, situation.entryActions, ReadAction) &&
           ReadCountedList(block, situation.tickActions, ReadAction) &&
           ReadCountedList(block, situation.exitActions, ReadAction);
}

bool ReadBehaviour(ByteReader& reader, Behaviour& behaviour) {
    ByteReader block = TakeBlock(reader);
    block.Skip(8);
    return ReadCountedList(block, behaviour, ReadSituation);
}

}  // namespace

Status ReadScriptRecord(ByteView bytes, ScriptRecord& script) {
    ByteReader reader{bytes};
    reader.Skip(2);
    return ReadCountedList(reader, script, ReadBehaviour) ? StatusOk : StatusUnsupported;
}
