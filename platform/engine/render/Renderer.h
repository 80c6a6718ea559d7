#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Colors.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/VertexTypes.h"

namespace eng {

class FrameBuffer;
class GLProgramState;
class Node;
class Rasterizer;
class Texture2D;

// Collects what nodes draw while they are visited and turns it into pixels.
//
// Nothing is collected unless a picture is under way (a test's picture, a screen capture, a render
// texture between begin and end): until then every add returns at once, so the per-frame visit of
// a headless game costs no drawing. Commands are drawn by global z, stably, so equal global z keeps
// the visit order. Vertices are taken in world space when added; the program state is kept for
// the record but every command draws as the standard textured program does.
class Renderer {
public:
    static constexpr const char* EVENT_RENDERER_RECREATED = "event_renderer_recreated";
    using CustomFunc = std::function<void(Rasterizer&)>;

    enum class CommandType { Triangles, Quads, Custom };

    // What a drawn command was, for tests.
    struct CommandRecord {
        CommandType type;
        float globalZ;
        unsigned textureName;  // 0 without a texture
        BlendFunc blend;
        const GLProgramState* programState;
        size_t vertexCount;
        // The command's vertices in world space, in the order they were added.
        std::vector<V3F_C4B_T2F> vertices;
    };

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    bool isRecording() const { return !_queues.empty(); }

    void addQuads(float globalZ, const Texture2D* texture, const BlendFunc& blend, const GLProgramState* state,
                  const V3F_C4B_T2F_Quad* quads, size_t count, const AffineTransform& transform);
    void addTriangles(float globalZ, const Texture2D* texture, const BlendFunc& blend, const GLProgramState* state,
                      const V3F_C4B_T2F* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount,
                      const AffineTransform& transform);
    // Runs in drawing order with the rasteriser of the frame being drawn (stencil, scissor).
    void addCustom(float globalZ, CustomFunc func);

    // Opens a queue drawn into target by the matching endTarget; queues nest.
    void beginTarget(FrameBuffer& target);
    void endTarget();

    // Visits root with the default camera and draws it into a new frame of the given size.
    std::unique_ptr<FrameBuffer> drawPicture(Node* root, int width, int height,
                                             const Color4B& clear = Color4B(0, 0, 0, 0));

    // The commands of the last queue drawn, in drawing order.
    const std::vector<CommandRecord>& getLastCommands() const { return _lastCommands; }

    // Announces that the graphics context was lost and made again, as a custom event.
    void recreateContext();

private:
    struct Command;
    struct Queue;

    Queue* current() { return _queues.back().get(); }
    void draw(Queue& queue);

    std::vector<std::unique_ptr<Queue>> _queues;
    std::vector<CommandRecord> _lastCommands;
};

}  // namespace eng
