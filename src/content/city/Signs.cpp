/*
 * Builds road signs from a JSON catalogue: a request such as "speedLimit 40" becomes a Face, which
 * yields both an SVG picture for the front and a mesh cut to the plate's outline. LookOf makes the
 * mesh and materials once per request and keeps them, so equal signs share them. AddSignPlate
 * places one such plate, and AddSign stacks several on a solid post. The picture and the mesh are
 * made lazily from copies of the Face.
 */
#include "content/city/Signs.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "content/city/Lettering.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "game/Layers.h"

namespace tarnhill::City {
namespace {

/// Half as large again as in life, to be read in time on a small screen.
constexpr float kMetresPerUnit = 0.0135f;
constexpr float kPixelsPerUnit = 1.4f;
constexpr float kClearance = 2.1f;  ///< Below the lowest plate.
constexpr float kPostRadius = 0.055f;
constexpr float kViewDistance = 150;
constexpr Color kMetal = Color::Hex(0x9AA3AD);

const AssetField& Catalogue() {
    static const AssetField catalogue = Assets::ReadJson("city/signs.json");
    return catalogue;
}

/// A sign with its values filled in. It is drawn in units from the top left of its plate.
class Face {
public:
    // `words` must be declared before `design`, because members are initialised in that order and
    // DesignOf reads the words.
    explicit Face(std::string_view request) : words(Split(Trim(request), ' ')), design(DesignOf(words)) {
        for (const AssetField& corner : Catalogue()["plates"][design["plate"].String()].Items()) {
            outline.push_back(corner.Vector2());
            // The plate's size is its largest x and y, which works because the corners are
            // measured from the top left.
            size = {std::max(size.x, outline.back().x), std::max(size.y, outline.back().y)};
        }
        const AssetField scheme = Catalogue()["schemes"][design["scheme"].String()];
        ground = scheme["ground"].String();
        ink = scheme["ink"].String();
    }

    Vec2 Metres() const { return size * kMetresPerUnit; }

    std::string Svg() const {
        std::string svg = fmt::format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/>)",
                                      size.x, size.y, ground);
        // A wide stroke of ink under a narrower one of the ground colour leaves a line just inside the rim.
        for (const auto& [colour, width] : {std::pair{ink, 10}, std::pair{ground, 4}}) {
            svg += fmt::format(R"(<polygon points="{}" fill="none" stroke="{}" stroke-width="{}"/>)", Points(1, {}),
                               colour, width);
        }
        for (const AssetField& item : design["items"].Items()) svg += ItemSvg(item);
        return svg + "</svg>";
    }

    /// The front is slot 0 and the back slot 1.
    MeshData Plate() const {
        MeshBuilder mesh;
        const auto front = [&](Vec2 point) {
            // Units run down from the top but v runs up, hence the flip. The same uv less a half,
            // times the size in metres, centres the plate on its origin.
            const Vec2 uv{point.x / size.x, 1 - point.y / size.y};
            return mesh.AddVertex(Vec3((uv - 0.5f) * Metres(), 0), -kForward, uv);
        };
        // The middle is added first and the corners straight after it, so corner i has index
        // `middle + 1 + i`. The fan needs an outline whose every corner can be seen from the
        // middle.
        const std::uint32_t middle = front(size / 2.f);
        std::vector<Vec3> back;
        for (Vec2 corner : outline) back.push_back(mesh.Data().vertices[front(corner)].position + kForward * 0.01f);
        for (std::uint32_t i = 0; i < outline.size(); ++i) {
            mesh.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % outline.size());
        }
        return mesh.Slot(1).Paint(kMetal).Polygon(back, kForward).Take();
    }

private:
    static AssetField DesignOf(const std::vector<std::string>& words) {
        const AssetField signs = Catalogue()["signs"];
        // A sign has one sample for each value that it takes, so the samples give the number of
        // words: "speedBand 30 60" is three words and needs two samples.
        if (words.empty() || !signs.Has(words[0]) || signs[words[0]].Items("samples").size() + 1 != words.size()) {
            throw std::invalid_argument("There is no sign \"" + Join(words, " ") + "\"");
        }
        return signs[words[0]];
    }

    // Scales the outline about a point: with a scale of 0.5 about (50, 50), the corner (0, 0)
    // moves to (25, 25). A scale of 1 leaves it as it is, wherever the point lies.
    std::string Points(float scale, Vec2 about) const {
        std::string points;
        for (Vec2 corner : outline) {
            const Vec2 point = about + (corner - about) * scale;
            points += fmt::format("{},{} ", point.x, point.y);
        }
        return points;
    }

    std::string ItemSvg(const AssetField& item) const {
        // An item's x counts from the plate's middle, but its y from the top.
        const Vec2 centre{size.x / 2 + item.Float("x", 0), item["y"].Float()};
        const std::string colour = item.String("colour", ink);
        if (item.Has("inset")) {
            return fmt::format(R"(<polygon points="{}" fill="{}"/>)", Points(item["inset"].Float(), centre), colour);
        }
        const float extent = item["size"].Float();
        if (item.Has("text")) {
            // The words after the name fill the placeholders in the text.
            const std::string text = FormatComposite(item["text"].String(), {words.begin() + 1, words.end()});
            return Lettering::ToSvg(text, centre, extent, item.Float("width", size.x - 20), colour);
        }
        const std::string file = Assets::Read("pictures/signs/" + item["picture"].String() + ".svg");
        // Keeps only what is inside the outer svg element. The first ">" in the file has to be the
        // end of its opening tag, so nothing such as an XML declaration may come before it.
        const std::size_t start = file.find('>') + 1;
        // A picture is drawn in a 100 by 100 box, which is moved to be centred on the origin
        // before it is scaled. A size of 40 scales it by 0.4, both ways unless the item gives a
        // height; a negative x scale mirrors it.
        return fmt::format(R"svg(<g transform="translate({} {}) scale({} {}) translate(-50 -50)">{}</g>)svg", centre.x,
                           centre.y, extent / (item.Bool("mirrored", false) ? -100 : 100),
                           item.Float("height", extent) / 100,
                           ReplaceAll(file.substr(start, file.rfind("</svg>") - start), "currentColor", colour));
    }

    std::vector<std::string> words;  ///< The name, then the values.
    AssetField design;
    std::vector<Vec2> outline;
    Vec2 size;
    std::string ground, ink;
};

struct PlateLook {
    Vec2 size;
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

PlateLook MakeLook(const Face& face) {
    const Vec2 size = face.Metres();
    const int width = int(size.x / kMetresPerUnit * kPixelsPerUnit);
    const int height = int(size.y / kMetresPerUnit * kPixelsPerUnit);
    const MaterialPtr front = Material::Lit();
    // The lambda copies the Face, although `face` is a reference, so it can run after the caller's
    // temporary has gone.
    front->texture = Texture::Lazy(width, height, [=] { return Bitmap::FromSvg(face.Svg(), width, height); });
    front->emission = 0.8f;  // Signs are reflective: they can be read in shade and at night.
    return {size,
            Mesh::Lazy(Bounds::FromCenter({}, Vec3(size, 0.1f)), [face] { return face.Plate(); }),
            {front, Material::Lit()}};
}

const PlateLook& LookOf(std::string_view sign) {
    // References into a map stay valid as it grows, so callers may keep what LookOf returns.
    // `std::less<>` lets `find` take a string_view without making a string. A bad request throws
    // in Face, before anything is stored.
    static std::map<std::string, PlateLook, std::less<>> looks;
    auto known = looks.find(sign);
    if (known == looks.end()) known = looks.emplace(sign, MakeLook(Face(sign))).first;
    return known->second;
}

void Show(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    auto& renderer = object.Add<MeshRenderer>(std::move(mesh), std::move(materials));
    renderer.isStatic = true;
    renderer.receiveShadows = false;
    renderer.maxDistance = kViewDistance;
}

void AddPost(SceneObject& sign, float height) {
    // The mesh is 1 m high and is stretched to the height asked for, so posts of different heights
    // share it.
    static const MeshPtr mesh = Mesh::Lazy(Bounds::FromCenter({0, 0.5f, 0}, {0.2f, 1, 0.2f}), [] {
        return MeshBuilder().Paint(kMetal).Block({}, {2 * kPostRadius, 1, 2 * kPostRadius}).Take();
    });
    static const MaterialPtr material = Material::Lit();
    SceneObject& post = sign.AddChild("Post");
    post.SetLocalScale({1, height, 1});
    Show(post, mesh, {material});
    // The collider belongs to the sign and not to the post, whose scale would stretch it again.
    // The plates have none.
    sign.Add<BoxCollider>(Vec3{0.15f, height, 0.15f}, Vec3{0, height / 2, 0});
}

}  // namespace

SceneObject& AddSign(SceneObject& parent, const std::vector<std::string>& signs, const Pose& pose) {
    SceneObject& sign = parent.AddChild("Sign " + Join(signs, ", "), pose.position, pose.rotation);
    sign.layer = Layers::kProps;
    float top = kClearance;
    // Signs are listed from the top down but stacked from the bottom up, so the last one sits at
    // the clearance height.
    for (auto name = signs.rbegin(); name != signs.rend(); ++name) {
        const float height = LookOf(*name).size.y;
        AddSignPlate(sign, *name, {{0, top + height / 2, -kPostRadius - 0.03f}, {}});
        top += height + 0.06f;
    }
    // The post stops short of the top plate's upper edge, to stay hidden behind it. With one plate
    // 0.81 m high, `top` ends at 2.97, the plate at 2.91 and the post at 2.67.
    AddPost(sign, top - 0.3f);
    return sign;
}

SceneObject& AddSignPlate(SceneObject& parent, std::string_view sign, const Pose& pose, float scale) {
    // Looked up first, so that an unknown sign throws before a child has been added.
    const PlateLook& look = LookOf(sign);
    SceneObject& plate = parent.AddChild(std::string(sign), pose.position, pose.rotation);
    plate.SetLocalScale(Vec3{scale});
    Show(plate, look.mesh, look.materials);
    return plate;
}

std::vector<std::string> SampleSigns() {
    std::vector<std::string> samples;
    for (std::string name : Catalogue()["signs"].Keys()) {
        // The range is evaluated once, while `name` is still a bare key; the values are then added
        // to this copy of it.
        for (const AssetField& value : Catalogue()["signs"][name].Items("samples")) name += " " + value.String();
        samples.push_back(name);
    }
    return samples;
}

}  // namespace tarnhill::City
