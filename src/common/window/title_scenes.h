#pragma once
// The state of the two decorative title scenes, apart from their drawing, so
// that it can be stepped and checked without a display: Brenna's rising
// bubbles and Welkin's water surface with its sprite bubbles and drifting
// clouds. Coordinates are the panel's normalised device coordinates (both axes
// run from -1 to 1).

#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace veltrane::window {

//! The uniform random source of the animations: seeded from the clock unless a
//! seed is given (tests give one, so that a run repeats).
class AnimationRandom {
public:
    AnimationRandom();
    explicit AnimationRandom(std::uint32_t seed) { reseed(seed); }

    void reseed(std::uint32_t seed);
    std::uint32_t seed() const { return m_seed; }
    //! Uniform in [0, 1).
    float uniform();
    //! Uniform integer 0..n-1 (0 when n <= 0).
    int below(int n);

private:
    std::uint32_t m_seed = 0;
    std::mt19937 m_engine;
};

//! Seed taken from the clock.
std::uint32_t ClockSeed();

//! One rising bubble: position, radius and rising step per frame.
struct Bubble {
    float x = 0;
    float y = 0;
    float r = 0;
    float v = 0;
};

//! Brenna's 30 bubbles.
class BubbleField {
public:
    static constexpr int kCount = 30;

    BubbleField();
    explicit BubbleField(std::uint32_t seed);

    //! Spawns a bubble at the bottom: y = -1; with probability 1/2 a new x in
    //! [-0.5, 0.5), otherwise the old x; r in [0.02, 0.1) and v = 300 r^3.
    void spawn(Bubble& bubble);
    //! One frame: every bubble rises by v; one above the top (y > 1 + r) is
    //! spawned anew.
    void step();

    const std::array<Bubble, kCount>& bubbles() const { return m_bubbles; }
    Bubble& bubble(int i) { return m_bubbles[static_cast<std::size_t>(i)]; }

private:
    void spawnAll();

    AnimationRandom m_random;
    std::array<Bubble, kCount> m_bubbles {};
};

//! Value noise of an integer pair, in (0, 0.8], 32-bit integer hash.
float CloudNoise(std::int32_t n, std::int32_t a);

//! Luminance texels (side x side, row order) of one octave of the cloud
//! texture: side = 256 / a, texel i = round(amplitude x noise(i + a, i + a) x 255).
std::vector<std::uint8_t> CloudOctave(int a, float amplitude);

//! One sprite bubble of the water scene: position, phase t, half-size s and
//! vertical stretch w.
struct SpriteBubble {
    float x = 0;
    float y = 0;
    float z = 0;
    float t = 0;
    float s = 0;
    float w = 0;
};

//! Welkin's scene: a 51 x 51 water grid driven by a damped wave equation,
//! 20 sprite bubbles on a spiral and the cloud texture offset.
class WaterScene {
public:
    static constexpr int kSide = 51;
    static constexpr int kSprites = 20;

    struct Vertex {
        float x = 0;
        float y = 0;
        float z = 0;
        float nx = 0;
        float ny = 0;
        float nz = 0;
    };

    WaterScene();
    explicit WaterScene(std::uint32_t seed);

    //! Flat water, sprite phases i x 22/19, then 30 drops and 60 wave steps.
    void setUp();
    //! A drop in the 7 x 7 neighbourhood of a random point (column 3..46,
    //! row 3..17): heights lowered by 0.004 x max(0, 6 - d^2 - e^2).
    void drop();
    void dropAt(int column, int row);
    //! One step of the damped wave on the interior vertices; the two height
    //! buffers swap roles.
    void waveStep();
    //! Moves every sprite one phase step along its path.
    void advanceSprites();
    //! The frame's state changes: sprites, a drop with probability 1/4, one
    //! wave step, the cloud offset.
    void step();

    const Vertex& vertex(int row, int column) const { return m_grid[index(row, column)]; }
    float height(int row, int column) const { return m_current[index(row, column)]; }
    const std::array<SpriteBubble, kSprites>& sprites() const { return m_sprites; }
    float cloudOffset() const { return m_g; }

private:
    static std::size_t index(int row, int column) { return static_cast<std::size_t>(row * kSide + column); }

    AnimationRandom m_random;
    std::vector<Vertex> m_grid;
    std::vector<float> m_current;
    std::vector<float> m_previous;
    std::array<SpriteBubble, kSprites> m_sprites {};
    float m_g = 0;
};

} // namespace veltrane::window
