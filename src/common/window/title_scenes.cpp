#include "common/window/title_scenes.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace veltrane::window {

std::uint32_t ClockSeed()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

AnimationRandom::AnimationRandom()
{
    reseed(ClockSeed());
}

void AnimationRandom::reseed(std::uint32_t seed)
{
    m_seed = seed;
    m_engine.seed(seed);
}

float AnimationRandom::uniform()
{
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(m_engine() >> 8) / 16777216.0f;
}

int AnimationRandom::below(int n)
{
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_engine);
}

BubbleField::BubbleField()
{
    spawnAll();
}

BubbleField::BubbleField(std::uint32_t seed)
    : m_random(seed)
{
    spawnAll();
}

void BubbleField::spawnAll()
{
    for (Bubble& bubble : m_bubbles)
        spawn(bubble);
}

void BubbleField::spawn(Bubble& bubble)
{
    bubble.y = -1;
    if (m_random.uniform() >= 0.5f)
        bubble.x = m_random.uniform() - 0.5f;
    bubble.r = 0.08f * m_random.uniform() + 0.02f;
    bubble.v = 300.0f * bubble.r * bubble.r * bubble.r;
}

void BubbleField::step()
{
    for (Bubble& bubble : m_bubbles) {
        bubble.y += bubble.v;
        if (bubble.y > 1 + bubble.r)
            spawn(bubble);
    }
}

float CloudNoise(std::int32_t n, std::int32_t a)
{
    // The hash works on 32-bit integers that wrap around.
    std::uint32_t m = static_cast<std::uint32_t>(n) + 57u * static_cast<std::uint32_t>(a);
    m = m ^ (m << 13);
    const std::uint32_t k = (m * (m * m * 15731u + 789221u) + 1376312589u) & 0x7fffffffu;
    return ((1.0f - static_cast<float>(k) / 1073741824.0f) + 1.0f) * 0.5f * 0.8f;
}

std::vector<std::uint8_t> CloudOctave(int a, float amplitude)
{
    const int side = 256 / a;
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(side * side));
    for (int i = 0; i < side * side; ++i) {
        const float value = std::round(amplitude * CloudNoise(i + a, i + a) * 255.0f);
        texels[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
    }
    return texels;
}

WaterScene::WaterScene()
{
    setUp();
}

WaterScene::WaterScene(std::uint32_t seed)
    : m_random(seed)
{
    setUp();
}

void WaterScene::setUp()
{
    const std::size_t n = static_cast<std::size_t>(kSide * kSide);
    m_grid.assign(n, Vertex {});
    m_current.assign(n, 0.0f);
    m_previous.assign(n, 0.0f);
    for (int row = 0; row < kSide; ++row)
        for (int column = 0; column < kSide; ++column) {
            Vertex& v = m_grid[index(row, column)];
            v.x = static_cast<float>(column) / 50.0f;
            v.z = static_cast<float>(row) / 50.0f;
        }
    for (int i = 0; i < kSprites; ++i)
        m_sprites[static_cast<std::size_t>(i)] = SpriteBubble { 0, 0, 0, static_cast<float>(i) * 22.0f / 19.0f, 0, 0 };
    m_g = 0;
    for (int i = 0; i < 30; ++i)
        drop();
    for (int i = 0; i < 60; ++i)
        waveStep();
}

void WaterScene::drop()
{
    const int column = m_random.below(44);
    const int row = m_random.below(15);
    dropAt(column, row);
}

void WaterScene::dropAt(int column, int row)
{
    for (int d = -3; d <= 3; ++d)
        for (int e = -3; e <= 3; ++e) {
            const int r = row + 3 + d;
            const int c = column + 3 + e;
            if (r < 0 || r >= kSide || c < 0 || c >= kSide)
                continue;
            m_current[index(r, c)] -= 0.004f * static_cast<float>(std::max(0, 6 - d * d - e * e));
        }
}

void WaterScene::waveStep()
{
    for (int row = 1; row < kSide - 1; ++row)
        for (int column = 1; column < kSide - 1; ++column) {
            const std::size_t i = index(row, column);
            const float here = m_current[i];
            Vertex& v = m_grid[i];
            v.nx = m_current[index(row - 1, column)] - m_current[index(row + 1, column)];
            v.ny = m_current[index(row, column - 1)] - m_current[index(row, column + 1)];
            v.nz = 1;
            v.y = here;
            const float mean = (m_current[index(row - 1, column)] + m_current[index(row + 1, column)]
                                   + m_current[index(row, column - 1)] + m_current[index(row, column + 1)])
                / 4.0f;
            m_previous[i] = 1.998f * here - 0.998f * m_previous[i] + (mean - here);
        }
    std::swap(m_current, m_previous);
}

void WaterScene::advanceSprites()
{
    constexpr float kDegree = 0.0174533f;
    for (SpriteBubble& b : m_sprites) {
        b.t += 0.05f;
        if (b.t >= 22.0f)
            b.t = -1;
        b.z = 0.1f * b.t - 1;
        b.y = 0.03f * b.t - 0.4f;
        b.x = std::sin((b.z + 2.2f) * 240.0f * kDegree) * (0.8f - 0.01f * b.t) - 0.3f;
        if (b.z > 0.7f && b.x > 0)
            b.x = b.t * 0.15f * b.x;
        b.s = (b.t * 0.0409091f + 0.1f) * 0.1f;
        b.w = (std::sin(b.t * kDegree * 400.0f) + 1) * 0.1f;
    }
}

void WaterScene::step()
{
    advanceSprites();
    if (m_random.uniform() < 0.25f)
        drop();
    waveStep();
    m_g += 0.001f;
    if (m_g >= 10.0f)
        m_g = 0;
}

} // namespace veltrane::window
