// The steps that body plans share. They also add the bones, and mark on the figure where things have gone.
#pragma once

#include "tools/art/creatures/Figure.h"

namespace art {

/// Only marks the trunk, for a plan that shapes its own; AddTrunk also makes it an egg.
void SetTrunk(Figure& f, Vec3 center, Vec3 radii);
void AddTrunk(Figure& f, Vec3 center, Vec3 radii, float pitch = 0);
/// For the plans that are all head.
void PutFaceOnTrunk(Figure& f, float faceScale);
/// Round, with full cheeks.
void AddHead(Figure& f, Vec3 center, float radius, float blend = 0.05f, Vec3 shape = {1.06f, 0.95f, 0.96f});
/// Limbs from point to point; each point is x, y, z and a radius.
void AddChain(Figure& f, const std::vector<Vec4>& points, int bone, float firstBlend = 0.04f);
void EndInTail(Figure& f, const std::vector<Vec4>& path, float blend = 0.008f);
/// An oval, measured in radii of the trunk.
void PaintBelly(Figure& f, Vec3 offset = {0, -0.12f, 0.75f}, Vec3 size = {0.7f, 0.74f, 0.75f});
/// The front of a neck or a coil.
void PaintThroat(Figure& f, const std::vector<Vec4>& path);
void PaintUnderside(Figure& f, float height);
/// A pair, given by its +x side; `foot` is on the ground.
void AddLegs(Figure& f, Vec3 hip, float thigh, Vec2 foot, float radius);
void AddArms(Figure& f, Vec3 shoulder, float upper, Vec3 hand, float lower);
void AddBirdLegs(Figure& f, float apart, float height, float thickness);
void AddInsectLegs(Figure& f, float spread);
/// The short arms of a plan that is all head.
void AddStubs(Figure& f, float size);

} // namespace art
