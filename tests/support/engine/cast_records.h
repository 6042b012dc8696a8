// Builds the bytes of cast lists, definitions, contact tables, sequences and scripts. It needs
// nothing of Windows.
//
//   Encode(SequenceRecord{.steps = {{.stride = {0, 4}, .frame = 1}}})
#pragma once

#include <algorithm>

#include "engine/formats/cast_list.h"
#include "engine/formats/contact_table.h"
#include "engine/formats/definitions.h"
#include "engine/formats/script_record.h"
#include "engine/formats/sequence_record.h"
#include "tests/support/engine/records.h"

// A record of a fixed size, whose fields are put at their offsets. What is left out holds a filler,
// which no reader may take for a field.
class Fields {
public:
    explicit Fields(std::size_t size) : m_bytes(size, kFiller) {}

    Fields& I16(int offset, auto... values) { return Put(offset, Bytes{}.I16(values...)); }
    Fields& I32(int offset, auto... values) { return Put(offset, Bytes{}.I32(values...)); }
    Bytes Done() const { return m_bytes; }

private:
    static constexpr std::uint8_t kFiller = 0x5A;

    Fields& Put(int offset, const Bytes& field) {
        std::ranges::copy(field, m_bytes.begin() + offset);
        return *this;
    }

    Bytes m_bytes;
};

inline Bytes Encode(const RangeDefinition& prop) {
    return Fields{28}
        .I16(4, prop.spriteId)
        .I16(6, prop.v.min, prop.h.min, prop.v.max, prop.h.max)
        .I16(14, prop.h.inPixels, prop.v.inPixels)
        .I16(18, prop.h.fromTemplate, prop.v.fromTemplate)
        .I16(22, prop.depthOffset, prop.layer, prop.startsActive)
        .Done();
}

inline Bytes Encode(const ActorDefinition& actor) {
    return Fields{58}
        .I16(6, actor.spriteId, actor.scriptId, actor.firstSequenceId)
        .I16(12, actor.childrenId, actor.sequenceCount)
        .I16(16, actor.canFlipHorizontally, actor.canFlipVertically, actor.mirroredAtLoad)
        .I16(24, actor.v.min, actor.h.min, actor.v.max, actor.h.max)
        .I16(32, actor.h.inPixels, actor.v.inPixels, actor.h.fromTemplate, actor.v.fromTemplate)
        .I16(40, actor.layer, actor.depthOffset, actor.startsActive)
        .I16(46, actor.firstHFromTemplate, actor.firstVFromTemplate)
        .I16(50, actor.firstDirectionFromTemplate, actor.directionFromTemplate)
        .I16(56, actor.contactTableId)
        .Done();
}

inline Bytes Encode(const ContactEntry& entry) {
    const ContactBox own = entry.actorBox;
    const ContactBox other = entry.partnerBox.value_or(ContactBox{});
    return Fields{48}
        .I32(10, entry.partnerKind)
        .I16(14, entry.partnerId, entry.partnerModule, entry.test)
        .I16(20, own.left, own.top, own.right, own.bottom)
        .I16(34, entry.partnerBox.has_value(), other.left, other.top, other.right, other.bottom)
        .I16(44, entry.horizontalFacing, entry.verticalFacing)
        .Done();
}

inline Bytes Encode(const SequenceStep& step) {
    return Fields{16}
        .I16(0, step.stride.h, step.stride.v, step.frame, step.delay, step.soundId)
        .Done();
}

inline Bytes Encode(const WeightedChoice& choice) {
    return Bytes{}.I16(choice.situation, choice.percent);
}

inline Bytes Encode(const Action& action) {
    return Fields{22}
        .I16(0, action.target)
        .I16(4, action.code)
        .I32(6, action.p0, action.p1)
        .I16(14, action.test)
        .I32(16, action.value)
        .I16(20, action.ruleToArm)
        .Done();
}

template <typename Item>
Bytes EncodeCounted(const std::vector<Item>& items) {
    Bytes bytes = Bytes{}.I16(items.size());
    for (const Item& item : items)
        bytes.Append(Encode(item));
    return bytes;
}

// Writes a block's length over its first two bytes.
inline Bytes WithLength(Bytes block) {
    std::ranges::copy(Bytes{}.I16(block.size()), block.begin());
    return block;
}

inline Bytes Encode(const CastList& list) {
    return EncodeCounted(list);
}

inline Bytes Encode(const ContactTable& table) {
    return Fields{2}.Done().Append(EncodeCounted(table));
}

inline Bytes Encode(const SequenceRecord& record) {
    const SequenceParams& params = record.params;
    return Fields{20}
        .I16(0, params.kind, params.firstFrame, params.lastFrame, params.playMode)
        .I16(8, params.moveInterval, params.frameInterval, record.soundTimingId)
        .Done()
        .Append(EncodeCounted(record.steps));
}

inline Bytes Encode(const Rule& rule) {
    return WithLength(Fields{30}
                          .I16(2, rule.next, rule.range[0], rule.range[1], rule.gate)
                          .I16(12, rule.type, rule.p1, rule.p2, rule.p3)
                          .Done()
                          .Append(EncodeCounted(rule.choices)));
}

inline Bytes Encode(const Situation& situation) {
    return WithLength(Fields{8}
                          .Done()
                          .Append(EncodeCounted(situation.rules))
                          .Append(EncodeCounted(situation.entryActions))
                          .Append(EncodeCounted(situation.tickActions))
                          .Append(EncodeCounted(situation.exitActions)));
}

inline Bytes Encode(const Behaviour& behaviour) {
    return WithLength(Fields{10}.Done().Append(EncodeCounted(behaviour)));
}

inline Bytes Encode(const ScriptRecord& script) {
    return Fields{2}.Done().Append(EncodeCounted(script));
}

// The words of a script: {.rules = {When(ActorRule::Wait, 5, 5)}, .tickActions = {Do(code)}}.

// The rule leads to the following situation.
inline Rule When(auto type, int p1 = 0, int p2 = 0, int p3 = 0) {
    return {.type = static_cast<int>(type), .p1 = p1, .p2 = p2, .p3 = p3};
}

inline Rule Never() {
    return When(99);
}

inline Action Do(CommandCode code, std::int32_t p0 = 0, std::int32_t p1 = 0) {
    return {.code = code, .p0 = p0, .p1 = p1};
}

inline Action Tell(int target, CommandCode code, std::int32_t p0 = 0, std::int32_t p1 = 0) {
    return {.target = target, .code = code, .p0 = p0, .p1 = p1};
}

// With an interval of 0, it shows a frame and strides at every tick.
inline SequenceRecord Walk(Point stride, int lastFrame = 0, int interval = 0) {
    return {.params = {.kind = SequenceKind::Walk,
                       .lastFrame = lastFrame,
                       .moveInterval = interval,
                       .frameInterval = interval},
            .steps = {{.stride = stride}}};
}
