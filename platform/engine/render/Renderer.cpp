/*
 * Holds a stack of open queues, each tied to one frame buffer. While a queue is open, the add
 * methods append a command to the innermost one and copy its vertices and indices into arrays the
 * whole queue shares. endTarget takes that queue off the stack, sorts its commands, sends them to
 * a Rasterizer and records them for getLastCommands. drawPicture wraps this around the visit of a
 * node tree, so nodes reach the renderer only between its begin and end.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/events/EventDispatcher.h"
#include "engine/images/Texture2D.h"
#include "engine/nodes/Director.h"
#include "engine/nodes/Node.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/Rasterizer.h"

namespace eng {

// The texture and state pointers are borrowed, not retained. The texture is read again at drawing
// time, so it must live until the matching endTarget.
struct Renderer::Command {
    CommandType type;
    float globalZ;
    const Texture2D* texture;
    BlendFunc blend;
    const GLProgramState* state;
    // Offsets rather than pointers, because the queue's vectors may reallocate while later
    // commands are added.
    size_t firstVertex, vertexCount, firstIndex, indexCount;
    CustomFunc custom;
};

struct Renderer::Queue {
    FrameBuffer* target;
    std::vector<Command> commands;
    std::vector<V3F_C4B_T2F> vertices;
    std::vector<uint16_t> indices;
};

namespace {
// Quads per command, so that the 16-bit indices of one command never wrap.
constexpr size_t MAX_QUADS_PER_COMMAND = 65536 / 4;

V3F_C4B_T2F toWorld(const V3F_C4B_T2F& v, const AffineTransform& t) {
    V3F_C4B_T2F out = v;
    const Vec2 p = t.apply(Vec2(v.vertices.x, v.vertices.y));
    out.vertices = Vec3(p.x, p.y, v.vertices.z);
    return out;
}
}  // namespace

// Constructor and destructor are defined here because the header only declares Queue, and
// unique_ptr needs the complete type to delete one.
Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::addQuads(float globalZ, const Texture2D* texture, const BlendFunc& blend, const GLProgramState* state,
                        const V3F_C4B_T2F_Quad* quads, size_t count, const AffineTransform& transform) {
    if (!isRecording() || quads == nullptr) return;
    // 20000 quads become two commands, of 16384 and 3616. The last quad of the first starts at
    // index 65532 and ends at 65535, the highest a uint16_t holds.
    for (size_t start = 0; start < count; start += MAX_QUADS_PER_COMMAND) {
        const size_t n = std::min(count - start, MAX_QUADS_PER_COMMAND);
        Queue& q = *current();
        // The offsets must be taken before the pushes below, while the array sizes still mark
        // where this command starts.
        Command c{CommandType::Quads, globalZ, texture, blend, state, q.vertices.size(), n * 4, q.indices.size(), n * 6, {}};
        for (size_t i = 0; i < n; ++i) {
            const V3F_C4B_T2F_Quad& quad = quads[start + i];
            for (const V3F_C4B_T2F* v : {&quad.tl, &quad.bl, &quad.tr, &quad.br}) q.vertices.push_back(toWorld(*v, transform));
            // Indices restart at 0 for each command. The second quad gives 4, 5, 6 and 7, 6, 5:
            // two triangles of the same winding that share the diagonal from bottom-left to
            // top-right.
            const uint16_t b = static_cast<uint16_t>(i * 4);
            for (uint16_t k : {b, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3), uint16_t(b + 2), uint16_t(b + 1)})
                q.indices.push_back(k);
        }
        q.commands.push_back(std::move(c));
    }
}

void Renderer::addTriangles(float globalZ, const Texture2D* texture, const BlendFunc& blend,
                            const GLProgramState* state, const V3F_C4B_T2F* vertices, size_t vertexCount,
                            const uint16_t* indices, size_t indexCount, const AffineTransform& transform) {
    if (!isRecording() || vertices == nullptr || indices == nullptr) return;
    Queue& q = *current();
    Command c{CommandType::Triangles, globalZ, texture, blend, state, q.vertices.size(), vertexCount,
              q.indices.size(), indexCount, {}};
    for (size_t i = 0; i < vertexCount; ++i) q.vertices.push_back(toWorld(vertices[i], transform));
    // The caller's indices count from its own first vertex and are copied unchanged; draw passes
    // the rasterizer a pointer to that vertex, so they still match.
    q.indices.insert(q.indices.end(), indices, indices + indexCount);
    q.commands.push_back(std::move(c));
}

void Renderer::addCustom(float globalZ, CustomFunc func) {
    // An empty function is dropped here, since calling one in draw would throw.
    if (!isRecording() || !func) return;
    current()->commands.push_back(Command{CommandType::Custom, globalZ, nullptr, BlendFunc::DISABLE, nullptr, 0, 0, 0, 0,
                                          std::move(func)});
}

void Renderer::beginTarget(FrameBuffer& target) {
    auto queue = std::make_unique<Queue>();
    // Only the address is kept, so the target must outlive the matching endTarget.
    queue->target = &target;
    _queues.push_back(std::move(queue));
}

void Renderer::endTarget() {
    if (_queues.empty()) return;
    // The queue leaves the stack before it is drawn, so whatever a custom function adds during
    // drawing goes to the enclosing queue, or nowhere if there is none.
    std::unique_ptr<Queue> queue = std::move(_queues.back());
    _queues.pop_back();
    draw(*queue);
}

void Renderer::draw(Queue& q) {
    // Only the commands move; their offsets still find the vertices, which stay where they were
    // added.
    std::stable_sort(q.commands.begin(), q.commands.end(),
                     [](const Command& a, const Command& b) { return a.globalZ < b.globalZ; });
    Rasterizer raster(*q.target);
    // With nested targets the outer one is drawn last, so its records replace the inner ones.
    _lastCommands.clear();
    for (const Command& c : q.commands) {
        const auto first = q.vertices.begin() + static_cast<std::ptrdiff_t>(c.firstVertex);
        _lastCommands.push_back({c.type, c.globalZ, c.texture ? c.texture->getName() : 0u, c.blend, c.state,
                                 c.vertexCount, {first, first + static_cast<std::ptrdiff_t>(c.vertexCount)}});
        if (c.type == CommandType::Custom) {
            c.custom(raster);
            continue;
        }
        raster.drawTriangles(&q.vertices[c.firstVertex], c.vertexCount, &q.indices[c.firstIndex], c.indexCount,
                             c.texture, c.blend);
    }
}

std::unique_ptr<FrameBuffer> Renderer::drawPicture(Node* root, int width, int height, const Color4B& clear) {
    auto frame = std::make_unique<FrameBuffer>(width, height);
    frame->clear(clear);
    if (root == nullptr) return frame;
    // The visiting camera is shared state, and a picture may be asked for during another visit, so
    // the earlier camera is put back at the end.
    const Camera* previous = Camera::getVisitingCamera();
    Camera::setVisitingCamera(Camera::getDefaultCamera());
    beginTarget(*frame);
    root->visit(this, AffineTransform(), 0);
    endTarget();
    Camera::setVisitingCamera(previous);
    return frame;
}

void Renderer::recreateContext() {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_RENDERER_RECREATED);
}

}  // namespace eng
