#pragma once
// The moving particles of the dynamic display, apart from their drawing: water
// molecules and ions that drift across a panel, tumble and (in the salt
// solution) walk up and down at random. One engine, three scenes:
//   SodiumPerchlorate  20 water, 2 perchlorate, 2 hydrated sodium; vertical
//                      walk; particles turn back at the side edges
//   ProteonWater       20 water; particles leaving at the right come back at
//                      the left
//   ElectrolytesWater  the same with 30 water
// Positions are in view units: y from -1 to 1, x from E to -E where
// E = -(panel width / panel height).

#include <cstdint>
#include <vector>

#include "common/window/title_scenes.h"

namespace veltrane::window {

enum class DynamicScene { SodiumPerchlorate, ProteonWater, ElectrolytesWater };

//! One molecule or ion. Angles in degrees.
struct Particle {
    float x = 0;
    float y = 0;
    float z = 0;
    float vx = 0;
    float vy = 0;
    float ax = 0;
    float ay = 0;
    float az = 0;
    float dax = 0;
    float day = 0;
    float daz = 0;
    int dir = 1;
};

//! Particles drawn with one display list and moved with one speed factor.
struct ParticleSet {
    int list = 0; //!< 0 water, 1 perchlorate, 2 hydrated sodium
    float speed = 1;
    std::vector<Particle> particles;
};

//! The random vertical step of the salt solution: y += (2 - k) vy for k in
//! 0..4; a particle then above yTop moves back by vy, one below -yBottom
//! moves up by vy.
void WalkVertically(Particle& particle, int k, float yTop, float yBottom);

//! The side edges of the salt solution: a particle at or beyond the right edge
//! (x >= -edge) turns left, one at or beyond the left edge (x <= edge) turns
//! right; it is put one old step beyond the edge and gets the new step
//! r / 600 x dir + 1/60 with r in 0..99.
void TurnAtEdges(Particle& particle, float edge, int r);

class DynamicSolution {
public:
    explicit DynamicSolution(DynamicScene scene);
    DynamicSolution(DynamicScene scene, std::uint32_t seed);

    //! The panel's size in pixels: sets the edges and, the first time, places
    //! every particle. Later sizes keep the particles where they are.
    void setPanelSize(int width, int height);
    bool isPlaced() const { return m_placed; }
    //! One tick: every particle moves, tumbles and keeps to the panel.
    void step();

    DynamicScene scene() const { return m_scene; }
    //! The left edge E (negative); the right edge is -E.
    float edge() const { return m_edge; }
    float yTop() const { return m_yTop; }
    float yBottom() const { return m_yBottom; }
    const std::vector<ParticleSet>& sets() const { return m_sets; }
    std::vector<ParticleSet>& sets() { return m_sets; }
    int particleCount() const;

private:
    void place();
    void stepSalt(Particle& p, float factor);
    void stepWater(Particle& p);

    DynamicScene m_scene;
    std::uint32_t m_seed;
    AnimationRandom m_random;
    std::vector<ParticleSet> m_sets;
    float m_edge = -1;
    float m_yTop = 1;
    float m_yBottom = 1;
    bool m_placed = false;
};

} // namespace veltrane::window
