#pragma once
// Activity coefficient of dissolved O2 in salt solutions, Pitzer-Millero model:
// ln γ = Σ 2·λ_i·m_i + Σ ζ_ca·m_c·m_a, with ion–O2 parameters λ and
// cation–anion–O2 parameters ζ (Millero, Huang & Laferiere 2002, Mar. Chem. 78,
// 217; Millero, Huang & Graham 2003, J. Solution Chem. 32, 473). The K and Ca
// terms are tabulated on the 0..90 °C grid.

#include <array>
#include <cmath>

#include "common/model/water.h"

namespace veltrane::gas {

//! The ions of the model, in the order of the fluid tab, then H+.
enum Ion : int { kMg = 0, kNa, kCl, kSO4, kCa, kK, kBr, kI, kSr, kHCO3, kCO3, kF, kH, kIonCount };

template <class Real>
using Molalities = std::array<Real, kIonCount>;

//! λ(K+), ζ(K–Cl), ζ(Ca–Cl), ζ(K–SO4), ζ(Ca–SO4), λ(Ca2+) at t = 0, 5, …, 90 °C.
template <class Real>
inline constexpr std::array<Real, kGridPoints> kLambdaK { Real(0.182293), Real(0.171075), Real(0.161333),
    Real(0.152971), Real(0.145901), Real(0.140042), Real(0.135317), Real(0.131655), Real(0.128993), Real(0.127267),
    Real(0.126422), Real(0.126405), Real(0.127167), Real(0.128661), Real(0.130844), Real(0.133677), Real(0.137122),
    Real(0.141142), Real(0.145706) };
template <class Real>
inline constexpr std::array<Real, kGridPoints> kLambdaCa { Real(0.324322), Real(0.306058), Real(0.290458),
    Real(0.277347), Real(0.266565), Real(0.257963), Real(0.251404), Real(0.246759), Real(0.243909), Real(0.242745),
    Real(0.243163), Real(0.245067), Real(0.248367), Real(0.252981), Real(0.258831), Real(0.265842), Real(0.273948),
    Real(0.283085), Real(0.293192) };
template <class Real>
inline constexpr std::array<Real, kGridPoints> kZetaKCl { Real(-0.02525), Real(-0.02298), Real(-0.02116),
    Real(-0.01976), Real(-0.01874), Real(-0.0181), Real(-0.01779), Real(-0.01781), Real(-0.01813), Real(-0.01872),
    Real(-0.01958), Real(-0.02069), Real(-0.02203), Real(-0.02358), Real(-0.02534), Real(-0.0273), Real(-0.02943),
    Real(-0.03173), Real(-0.03419) };
template <class Real>
inline constexpr std::array<Real, kGridPoints> kZetaCaCl { Real(-0.03301), Real(-0.02612), Real(-0.02073),
    Real(-0.01673), Real(-0.01402), Real(-0.01253), Real(-0.01218), Real(-0.01288), Real(-0.01459), Real(-0.01722),
    Real(-0.02073), Real(-0.02505), Real(-0.03015), Real(-0.03597), Real(-0.04246), Real(-0.04959), Real(-0.05731),
    Real(-0.06559), Real(-0.07441) };
template <class Real>
inline constexpr std::array<Real, kGridPoints> kZetaKSO4 { Real(-0.18269), Real(-0.16357), Real(-0.14797),
    Real(-0.13564), Real(-0.12639), Real(-0.11999), Real(-0.11629), Real(-0.11509), Real(-0.11625), Real(-0.11962),
    Real(-0.12506), Real(-0.13244), Real(-0.14164), Real(-0.15255), Real(-0.16507), Real(-0.1791), Real(-0.19456),
    Real(-0.21134), Real(-0.22939) };
template <class Real>
inline constexpr std::array<Real, kGridPoints> kZetaCaSO4 { Real(-0.12388), Real(-0.10372), Real(-0.08679),
    Real(-0.07286), Real(-0.06174), Real(-0.05325), Real(-0.04722), Real(-0.04351), Real(-0.04195), Real(-0.04243),
    Real(-0.04481), Real(-0.04897), Real(-0.05482), Real(-0.06225), Real(-0.07115), Real(-0.08146), Real(-0.09308),
    Real(-0.10593), Real(-0.11995) };

//! ln γ of O2 in a solution of the given molalities (mol/kg water) at T (K).
//! Below 0 °C and above 90 °C the tabulated K and Ca terms extend their
//! nearest interval linearly.
template <class Real>
Real ActivityLnGamma(const Molalities<Real>& m, Real T)
{
    const Real lnT = std::log(T);
    std::array<Real, kIonCount> lambda {};
    lambda[kNa] = Real(-24.2231) + Real(1169.14) / T + Real(3.58915) * lnT;
    lambda[kMg] = Real(-40.3039) + Real(1912.7) / T + Real(5.99055) * lnT;
    lambda[kCl] = Real(0);
    lambda[kSO4] = Real(44.844) - Real(1956.75) / T - Real(6.69935) * lnT;
    lambda[kK] = GridInterpolate(kLambdaK<Real>, T);
    lambda[kCa] = GridInterpolate(kLambdaCa<Real>, T);
    lambda[kBr] = Real(-0.0125);
    lambda[kI] = Real(-0.025);
    lambda[kSr] = Real(0.284);
    lambda[kHCO3] = Real(0.0854);
    lambda[kCO3] = Real(0.0964);
    lambda[kF] = Real(0.084);
    lambda[kH] = Real(0.0353);

    Real sum = Real(0);
    for (int i = 0; i < kIonCount; ++i)
        sum = sum + Real(2) * lambda[static_cast<std::size_t>(i)] * m[static_cast<std::size_t>(i)];

    auto pair = [&](Ion c, Ion a, Real zeta) {
        sum = sum + zeta * m[static_cast<std::size_t>(c)] * m[static_cast<std::size_t>(a)];
    };
    pair(kNa, kCl, Real(5.7292) - Real(260.89) / T - Real(0.8543) * lnT);
    pair(kNa, kSO4, Real(18.8007) - Real(862.37) / T - Real(2.7987) * lnT);
    pair(kMg, kCl, Real(19.715) - Real(888.35) / T - Real(2.93893) * lnT);
    pair(kMg, kSO4, Real(25.4448) - Real(1186.25) / T - Real(3.77264) * lnT);
    pair(kK, kCl, GridInterpolate(kZetaKCl<Real>, T));
    pair(kCa, kCl, GridInterpolate(kZetaCaCl<Real>, T));
    pair(kK, kSO4, GridInterpolate(kZetaKSO4<Real>, T));
    pair(kCa, kSO4, GridInterpolate(kZetaCaSO4<Real>, T));
    pair(kMg, kBr, Real(-0.046));
    pair(kMg, kI, Real(-0.046));
    pair(kNa, kBr, Real(-0.02127));
    pair(kNa, kI, Real(-0.008));
    pair(kCa, kBr, Real(-0.01254));
    pair(kCa, kI, Real(-0.01254));
    pair(kK, kBr, Real(-0.02999));
    pair(kK, kI, Real(-0.04461));
    pair(kNa, kF, Real(-0.22838));
    return sum;
}

} // namespace veltrane::gas
