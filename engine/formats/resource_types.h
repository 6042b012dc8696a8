// The types of the engine's resources. The kind of a cast member is the type of its definition.
#pragma once

constexpr int kCastMemberKind = 129;
constexpr int kActorKind = 130;
constexpr int kRangeMemberKind = 139;
constexpr int kSecondActorKind = 140;

constexpr int kResCastList = 131;
constexpr int kResSprite = 132;
constexpr int kResCelList = 134;
constexpr int kResActorScript = 137;
constexpr int kResSequence = 138;
constexpr int kResContactTable = 141;
constexpr int kResPluginInfo = 152;
constexpr int kResSoundTiming = 161;
constexpr int kResDirectorScript = 360;
