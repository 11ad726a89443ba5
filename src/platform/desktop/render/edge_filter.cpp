#include "platform/desktop/render/edge_filter.h"

#include <string>

namespace velmora {
namespace {

constexpr std::string_view kVertexShader = R"(
out vec2 uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// Each of the four diagonal samples is the mean of four pixels. Across a step their brightness
// gives the direction of the edge; two or four samples along it make the blend, the wider one
// unless it reaches past what the neighbourhood holds. The means come from the nine pixels read
// whole, which a processor that draws the pixels does faster than four filtered samples.
constexpr std::string_view kTest = R"(
uniform sampler2D picture;
uniform vec2 texel;
uniform highp vec2 last_pixel;
in highp vec2 uv;
out vec4 result;

float luma(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, 0);
    ivec2 high = min(at + 1, ivec2(last_pixel));
    vec4 middle = texelFetch(picture, at, 0);
    float m = luma(middle.rgb);
    float w = luma(texelFetch(picture, ivec2(low.x, at.y), 0).rgb);
    float e = luma(texelFetch(picture, ivec2(high.x, at.y), 0).rgb);
    float n = luma(texelFetch(picture, ivec2(at.x, high.y), 0).rgb);
    float s = luma(texelFetch(picture, ivec2(at.x, low.y), 0).rgb);
    float nw = 0.25 * (m + w + n + luma(texelFetch(picture, ivec2(low.x, high.y), 0).rgb));
    float ne = 0.25 * (m + e + n + luma(texelFetch(picture, high, 0).rgb));
    float sw = 0.25 * (m + w + s + luma(texelFetch(picture, low, 0).rgb));
    float se = 0.25 * (m + e + s + luma(texelFetch(picture, ivec2(high.x, low.y), 0).rgb));
    float darkest = min(m, min(min(nw, ne), min(sw, se)));
    float brightest = max(m, max(max(nw, ne), max(sw, se)));
    if (brightest - darkest < max(0.04, brightest * 0.125)) {
        result = middle;
        return;
    })";

// Where no step is found, the first pass keeps the pixel and marks it in the depth buffer.
constexpr std::string_view kFlatEnd = R"(
    discard;
})";

constexpr std::string_view kBlendEnd = R"(
    vec2 along = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float damping = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along *= 1.0 / (min(abs(along.x), abs(along.y)) + damping);
    along = clamp(along, vec2(-8.0), vec2(8.0)) * texel;
    vec3 narrow = 0.5 * (texture(picture, uv - along / 6.0).rgb +
                         texture(picture, uv + along / 6.0).rgb);
    vec3 wide = 0.5 * narrow + 0.25 * (texture(picture, uv - along * 0.5).rgb +
                                       texture(picture, uv + along * 0.5).rgb);
    float reach = luma(wide);
    result = vec4(reach < darkest || reach > brightest ? narrow : wide, middle.a);
})";

std::string joined(std::string_view head, std::string_view tail) {
    std::string whole(head);
    whole += tail;
    return whole;
}

}  // namespace

EdgeFilter::EdgeFilter()
    : flat(kVertexShader, joined(kTest, kFlatEnd)),
      blend(kVertexShader, joined(kTest, kBlendEnd)) {}

GLuint EdgeFilter::target(glm::ivec2 size) {
    if (size == extent) return picture->framebuffer.id();
    extent = size;
    picture.reset();
    depth = gl::Renderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    picture.emplace(size, GL_LINEAR, &depth);
    return picture->framebuffer.id();
}

void EdgeFilter::apply(GLuint destination, const std::function<void()>& hide) {
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
    // Most of a picture has no step. A first pass copies those pixels and covers them in depth;
    // the blend, whose filtered samples cost most, then runs only where the depth test lets it,
    // and the renderer skips the blocks of pixels that it stops whole. Where the destination
    // has no depth, the blend runs everywhere and keeps the flat pixels as they are.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (hide) hide();
    glViewport(0, 0, extent.x, extent.y);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    picture->color.bind();
    nothing.bind();
    // Nearer than the cleared depth, farther than what is hidden.
    glDepthFunc(GL_LESS);
    for (gl::Program* pass : {&flat, &blend}) {
        pass->use();
        pass->set("picture", 0);
        pass->set("texel", 1.0f / Vec2(extent));
        pass->set("last_pixel", Vec2(extent - 1));
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_FALSE);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace velmora
