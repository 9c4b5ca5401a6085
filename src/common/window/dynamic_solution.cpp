#include "common/window/dynamic_solution.h"

namespace veltrane::window {

void WalkVertically(Particle& particle, int k, float yTop, float yBottom)
{
    particle.y += static_cast<float>(2 - k) * particle.vy;
    if (particle.y > yTop)
        particle.y -= particle.vy;
    else if (particle.y < -yBottom)
        particle.y += particle.vy;
}

void TurnAtEdges(Particle& particle, float edge, int r)
{
    if (particle.x >= -edge) {
        particle.dir = -1;
        particle.x = -edge + particle.vx;
    } else if (particle.x <= edge) {
        particle.dir = 1;
        particle.x = edge - particle.vx;
    } else {
        return;
    }
    particle.vx = static_cast<float>(r * particle.dir) / 600.0f + 1.0f / 60.0f;
}

DynamicSolution::DynamicSolution(DynamicScene scene)
    : DynamicSolution(scene, ClockSeed())
{
}

DynamicSolution::DynamicSolution(DynamicScene scene, std::uint32_t seed)
    : m_scene(scene)
    , m_seed(seed)
    , m_random(seed)
{
    if (scene == DynamicScene::SodiumPerchlorate) {
        m_sets = { ParticleSet { 0, 1.0f, std::vector<Particle>(20) },
            ParticleSet { 1, 0.75f, std::vector<Particle>(2) }, ParticleSet { 2, 0.8f, std::vector<Particle>(2) } };
    } else {
        const std::size_t count = scene == DynamicScene::ProteonWater ? 20 : 30;
        m_sets = { ParticleSet { 0, 1.0f, std::vector<Particle>(count) } };
    }
}

int DynamicSolution::particleCount() const
{
    int n = 0;
    for (const ParticleSet& set : m_sets)
        n += static_cast<int>(set.particles.size());
    return n;
}

void DynamicSolution::setPanelSize(int width, int height)
{
    if (width <= 0 || height <= 0)
        return;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    m_edge = -(w / h);
    m_yTop = 1.3f * (h / w);
    m_yBottom = 1.6f * (h / w);
    if (!m_placed)
        place();
}

void DynamicSolution::place()
{
    auto r = [this](int n) { return static_cast<float>(m_random.below(n)); };
    const bool salt = m_scene == DynamicScene::SodiumPerchlorate;
    std::uint32_t setSeed = m_seed;
    for (ParticleSet& set : m_sets) {
        m_random.reseed(setSeed++);
        for (Particle& p : set.particles) {
            p.x = (salt ? r(600) : r(200)) / 100.0f + m_edge;
            p.y = r(200) / 100.0f - 1.0f - (salt ? m_yTop : 0.0f);
            p.z = r(80) / 100.0f + 0.1f;
            p.vx = r(100) / 600.0f + 1.0f / 60.0f;
            p.vy = salt ? r(100) / 900.0f + 1.0f / 90.0f : 0.0f;
            p.ax = r(360);
            p.ay = r(360);
            p.az = r(360);
            p.dax = r(20);
            p.day = r(20);
            p.daz = r(20);
            p.dir = 1;
        }
    }
    m_placed = true;
}

void DynamicSolution::step()
{
    if (!m_placed)
        return;
    for (ParticleSet& set : m_sets)
        for (Particle& p : set.particles) {
            if (m_scene == DynamicScene::SodiumPerchlorate)
                stepSalt(p, set.speed);
            else
                stepWater(p);
        }
}

void DynamicSolution::stepSalt(Particle& p, float factor)
{
    p.x += factor * p.vx;
    p.ax += p.dax;
    p.ay += p.day;
    p.az += p.daz;
    WalkVertically(p, m_random.below(5), m_yTop, m_yBottom);
    if (p.x >= -m_edge || p.x <= m_edge)
        TurnAtEdges(p, m_edge, m_random.below(100));
}

void DynamicSolution::stepWater(Particle& p)
{
    p.x += p.vx;
    p.ax += p.dax;
    p.ay += p.day;
    p.az += p.daz;
    if (p.x >= -m_edge) {
        p.x = m_edge;
        p.y = static_cast<float>(m_random.below(180)) / 100.0f - 1.0f;
        p.vx = static_cast<float>(m_random.below(100)) / 600.0f + 1.0f / 60.0f;
    }
}

} // namespace veltrane::window
