// A soft body: forms that melt into each other, painted, weighted to bones and meshed to a budget.
#pragma once

#include "tools/art/Form.h"
#include "tools/art/Mesh.h"
#include "tools/art/Surface.h"

#include <vector>

namespace art {

class Clay {
public:
    struct Spot {
        Vec3 position, normal;
    };

    /// Melts a form into what is there, over `blend` metres. Its paint and its bone fade into its neighbours'.
    Clay& Add(const Form& form, const Paint& paint, float blend = 0.05f, int bone = 0);
    /// Takes a form out of what is there; the hollow gets `paint`.
    Clay& Carve(const Form& form, const Paint& paint, float blend = 0.02f);
    /// Paints what lies inside the area, with a crisp edge, over all earlier stains.
    Clay& Stain(const Form& area, const Paint& paint);
    Clay& Stain(std::vector<Form> areas, const Paint& paint);
    Clay& Stain(Field area, const Paint& paint);
    /// Airbrushes what lies inside the area, fading out over `softness` metres. The colour's alpha is the strength.
    Clay& Tint(const Form& area, Color color, float softness);

    float Distance(Vec3 point) const;
    Vec3 Normal(Vec3 point) const;
    /// Where a ray from a point inside leaves the body: the place for an eye, a horn or a door.
    Spot Exit(Vec3 inside, Vec3 direction) const;
    /// The bones that the body follows near a point.
    Binding BindingAt(Vec3 point) const;
    Bounds Extent() const;

    /// Details much thinner than an edge of the result are lost: add those as meshes, or raise `fineness`.
    Mesh ToMesh(int triangles, float fineness = 1) const;

private:
    struct Lump {
        Form form;
        Paint paint;
        float blend;
        int bone;
        bool carves;

        float MeltInto(float body, float own) const;
    };
    struct Patch {
        Field area;
        Paint paint;
    };
    struct Spray {
        Form area;
        Color color;
        float softness;
    };

    Field FieldNear(Vec3 center, float radius) const;
    Color ColorAt(Vec3 point, int region) const;

    std::vector<Lump> _lumps;
    std::vector<Patch> _stains;
    std::vector<Spray> _tints;
};

} // namespace art
