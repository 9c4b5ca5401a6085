#!/usr/bin/env python3
"""Builds ELS_input.txt, the salt and ion-interaction data file of Electrolytes.

Usage:
    python3 make_els_input.py --sources <folder holding pitzer/> > ELS_input.txt

Inputs (the shared, staged public sources; see pitzer/PROVENANCE.md there):
    pitzer/pm73_single_salt_25C.csv   Pitzer & Mayorga (1973) beta0, beta1, Cphi (unscaled)
    pitzer/p91_ch3_dbeta_dT_25C.csv   Pitzer (1991) ch. 3 tables 12-13 (Silvester & Pitzer
                                      1979): upper molality of each salt's fit

What is derived here, and how (every other number is copied as published):
  * Upper molality of the Pitzer-Mayorga parameters: the upper molality of the same salt's
    Silvester & Pitzer (1979) fit, as tabulated by Pitzer (1991).  Pitzer & Mayorga's own
    "max m" column was not available in any source we could cite, so a salt without a
    Silvester & Pitzer limit is left out.
  * Lin-Tseng-Lee b, De, S: a fit of ln(gamma+-) and phi of the Lin-Tseng-Lee equations to
    the Pitzer-Mayorga values of the same salt over the whole range from 0.001 mol/kg to its
    upper molality m max: 20 molalities log-spaced from 0.001 mol/kg to m max/40 and 40 evenly
    spaced from m max/40 to m max.  Least squares (Levenberg-Marquardt from the best point of
    a coarse b, De grid), then Lawson's reweighting towards the smallest largest misfit
    (C. L. Lawson's algorithm, see J. R. Rice and K. H. Usow, Math. Comp. 22 (1968) 118-127);
    the step with the smallest largest misfit at those 60 molalities is kept.  The rounded
    b, De, S are then checked at 1600 molalities (800 log-spaced, 800 evenly spaced) from
    0.001 mol/kg to m max: a fit whose ln(gamma+-) or phi misses by more than FIT_LIMIT at any
    of them is not shipped (the salt gets 0 = no Lin-Tseng-Lee data).  The largest misfits
    of that check, in ln(gamma+-) and phi, are written in the comment after each salt.
  * Single-ion B(0), B(1), C of a trace ion M (charge z) in a 1-1 background N X at ionic
    strength I, from Pitzer's equations without mixing terms (theta, psi):
        ln g(M) = z^2 [f + I^2 B'(NX)] + I (2 B(MX) + 2 I C(MX)) + z I^2 C(NX),
    C(..) = Cphi / (2 sqrt|z z'|), fitted by linear least squares over 0 < I <= m max with
        ln g = z^2 f + I B(0) + B(1) [1 - (1 + x - x^2/2) e^-x] + I^2 C,  x = 2 sqrt(I),
    which holds exactly, B(0) = 2 beta0, B(1) = beta1/2, C = 1.5 Cphi, for the background's
    own ions. An ion whose fit misses ln(gamma) by more than FIT_LIMIT is left out.
    m max of an ion = the smaller of the ionic strengths at the upper molalities of MX and NX.
  * Molar-scale constants of a background: k1 = the salt's molar mass (g/mol, IUPAC 2013
    standard atomic weights); k2 = least-squares slope of (c/m - 0.998 + 0.001 k1 c) against
    c, i.e. of the solution density, with c/m from the specific volumes of Rogers & Pitzer
    (1982), J. Phys. Chem. Ref. Data 11, 15 (as tabulated in the CRC Handbook of Chemistry and
    Physics, "Volumetric properties of aqueous sodium chloride solutions"), 25 C.

Pure Python, no third-party packages; the output is deterministic.
"""

import argparse
import csv
import math
import os
import sys

A_PHI = 0.3915          # Debye-Hueckel slope of the salt models, 25 C
A_ION = 0.392           # Debye-Hueckel slope of the single-ion equation
FIT_LIMIT = 0.01        # largest accepted |d ln(gamma)| and |d phi| of a Lin-Tseng-Lee fit
DELTA = 1.29            # exponent of the Lin-Tseng-Lee solvation term
M_LOW = 0.001           # lowest molality of the Lin-Tseng-Lee fit and of its check, mol/kg
FIT_LOW_POINTS = 20     # log-spaced fit molalities below m max / 40
CHECK_POINTS = 800      # log-spaced and evenly spaced molalities of the acceptance check
LAWSON_STEPS = 30       # reweighting steps of the Lin-Tseng-Lee fit towards its minimax

# ---------------------------------------------------------------------------- models


def pitzer_ln_gamma(s, m):
    if m <= 0:
        return 0.0
    zc, za, nc, na = s["zc"], s["za"], s["nc"], s["na"]
    nu = nc + na
    i = 0.5 * (nc * zc * zc + na * za * za) * m
    r = math.sqrt(i)
    f = -A_PHI * (r / (1 + 1.2 * r) + (2 / 1.2) * math.log(1 + 1.2 * r))
    b = 2 * s["b0"] + (2 * s["b1"] / (4 * i)) * (1 - (1 + 2 * r - 2 * i) * math.exp(-2 * r))
    c = 1.5 * s["cphi"]
    return zc * za * f + m * (2 * nc * na / nu) * b + m * m * (2 * (nc * na) ** 1.5 / nu) * c


def pitzer_phi(s, m):
    if m <= 0:
        return 1.0
    zc, za, nc, na = s["zc"], s["za"], s["nc"], s["na"]
    nu = nc + na
    i = 0.5 * (nc * zc * zc + na * za * za) * m
    r = math.sqrt(i)
    f = -A_PHI * r / (1 + 1.2 * r)
    b = s["b0"] + s["b1"] * math.exp(-2 * r)
    return 1 + zc * za * f + m * (2 * nc * na / nu) * b + m * m * (2 * (nc * na) ** 1.5 / nu) * s["cphi"]


def ltl_terms(s, m, b, de):
    """Debye-Hueckel parts of ln(gamma) and phi - 1, and the m^1.29 factors of S."""
    zc, za, nc, na = s["zc"], s["za"], s["nc"], s["na"]
    i = 0.5 * (nc * zc * zc + na * za * za) * m
    r = math.sqrt(i)
    a = A_PHI / (de / 78.38) ** 1.5
    dh_g = -a * zc * za * (r / (1 + b * r) + (2 / b) * math.log(1 + b * r))
    dh_p = -a * zc * za * r / (1 + b * r)
    md = m ** DELTA
    return dh_g, md / (nc + na), dh_p, (DELTA / (1 + DELTA)) * md / (zc + za)


def ltl_residuals(s, ms, targets, p, weights=None):
    """LTL minus Pitzer-Mayorga: ln(gamma+-) and phi at each molality in turn, each times
    the square root of its weight when weights are given."""
    b, de, sv = p
    res = []
    for m, (lg, ph) in zip(ms, targets):
        dg, sg, dp, sp = ltl_terms(s, m, b, de)
        res.append(dg + sv * sg - lg)
        res.append(1 + dp + sv * sp - ph)
    if weights is not None:
        res = [r * math.sqrt(w) for r, w in zip(res, weights)]
    return res


def best_s(s, ms, targets, b, de):
    """S of least squares for fixed b and De (the model is linear in S)."""
    num = den = 0.0
    for m, (lg, ph) in zip(ms, targets):
        dg, sg, dp, sp = ltl_terms(s, m, b, de)
        num += sg * (lg - dg) + sp * (ph - 1 - dp)
        den += sg * sg + sp * sp
    return num / den if den > 0 else 0.0


def solve3(a, y):
    """Solves the 3x3 system a x = y by Gaussian elimination with pivoting."""
    n = 3
    m = [row[:] + [y[k]] for k, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        if abs(m[p][c]) < 1e-300:
            return None
        m[c], m[p] = m[p], m[c]
        for r in range(c + 1, n):
            f = m[r][c] / m[c][c]
            for k in range(c, n + 1):
                m[r][k] -= f * m[c][k]
    x = [0.0] * n
    for r in range(n - 1, -1, -1):
        x[r] = (m[r][n] - sum(m[r][k] * x[k] for k in range(r + 1, n))) / m[r][r]
    return x


def sumsq(v):
    return sum(e * e for e in v)


def fit_grid(mmax):
    """Molalities of the fit: FIT_LOW_POINTS log-spaced from M_LOW up to mmax/40, where the
    Debye-Hueckel term changes fastest, then 40 evenly spaced up to mmax."""
    step = mmax / 40
    low = [M_LOW * (step / M_LOW) ** (k / FIT_LOW_POINTS) for k in range(FIT_LOW_POINTS)]
    return low + [step * k for k in range(1, 41)]


def check_grid(mmax):
    """Molalities of the acceptance check: CHECK_POINTS log-spaced and CHECK_POINTS evenly
    spaced from M_LOW to mmax, both ends included."""
    n = CHECK_POINTS - 1
    ms = {M_LOW * (mmax / M_LOW) ** (k / n) for k in range(CHECK_POINTS)}
    ms |= {M_LOW + (mmax - M_LOW) * k / n for k in range(CHECK_POINTS)}
    return sorted(ms)


def levenberg_marquardt(s, ms, targets, p, weights=None):
    """Minimises the (weighted) sum of squared residuals of ltl_residuals from p."""
    err = sumsq(ltl_residuals(s, ms, targets, p, weights))
    lam = 1e-3
    for _ in range(200):
        r = ltl_residuals(s, ms, targets, p, weights)
        jac = []
        for k in range(3):
            h = 1e-6 * max(1.0, abs(p[k]))
            q = p[:]
            q[k] += h
            rq = ltl_residuals(s, ms, targets, q, weights)
            jac.append([(a - b) / h for a, b in zip(rq, r)])
        jtj = [[sum(jac[i][n] * jac[j][n] for n in range(len(r))) for j in range(3)] for i in range(3)]
        jtr = [-sum(jac[i][n] * r[n] for n in range(len(r))) for i in range(3)]
        improved = False
        while lam < 1e10:
            a = [[jtj[i][j] * (1 + lam if i == j else 1) for j in range(3)] for i in range(3)]
            step = solve3(a, jtr)
            if step is None:
                lam *= 10
                continue
            q = [p[k] + step[k] for k in range(3)]
            if q[0] > 0.01 and q[1] > 1:
                e = sumsq(ltl_residuals(s, ms, targets, q, weights))
                if e < err:
                    p, err, improved = q, e, True
                    lam = max(lam / 10, 1e-12)
                    break
            lam *= 10
        if not improved or err < 1e-20:
            break
    return p


def fit_ltl(s, mmax):
    """b, De, S: least squares over fit_grid(mmax), then LAWSON_STEPS steps of Lawson's
    reweighting towards the smallest largest misfit; the step with the smallest largest
    |residual| on the fit grid is kept."""
    ms = fit_grid(mmax)
    targets = [(pitzer_ln_gamma(s, m), pitzer_phi(s, m)) for m in ms]
    # Coarse grid over b and De, S by linear least squares, then Levenberg-Marquardt.
    best = None
    for b in [0.25 * k for k in range(1, 25)]:
        for de in [30 + 5 * k for k in range(0, 31)]:
            sv = best_s(s, ms, targets, b, de)
            err = sumsq(ltl_residuals(s, ms, targets, (b, de, sv)))
            if best is None or err < best[0]:
                best = (err, [b, de, sv])
    p = levenberg_marquardt(s, ms, targets, best[1])
    worst = max(abs(v) for v in ltl_residuals(s, ms, targets, p))
    kept = (worst, p)
    weights = [1.0] * (2 * len(ms))
    for _ in range(LAWSON_STEPS):
        r = ltl_residuals(s, ms, targets, p)
        weights = [w * abs(v) for w, v in zip(weights, r)]
        total = sum(weights)
        if total <= 0:
            break
        weights = [w / total for w in weights]
        p = levenberg_marquardt(s, ms, targets, p, weights)
        worst = max(abs(v) for v in ltl_residuals(s, ms, targets, p))
        if worst < kept[0]:
            kept = (worst, p)
    return kept[1]


def ltl_quality(s, mmax, p):
    """Largest |d ln(gamma+-)| and |d phi| of the Lin-Tseng-Lee parameters p against the
    Pitzer-Mayorga values over check_grid(mmax)."""
    ms = check_grid(mmax)
    targets = [(pitzer_ln_gamma(s, m), pitzer_phi(s, m)) for m in ms]
    r = ltl_residuals(s, ms, targets, p)
    return max(abs(v) for v in r[0::2]), max(abs(v) for v in r[1::2])


# ------------------------------------------------------------------ single-ion parameters


def g(x):
    return 2 * (1 - (1 + x) * math.exp(-x)) / (x * x)


def gprime(x):
    return -2 * (1 - (1 + x + x * x / 2) * math.exp(-x)) / (x * x)


def trace_ln_gamma(z, pair, bg, i):
    """ln(gamma) of a trace ion of |charge| z in the 1-1 background `bg` at ionic strength i,
    less z^2 f: Pitzer's equations with the salt `pair` of the ion and the background's
    counter-ion, mixing terms neglected."""
    x = 2 * math.sqrt(i)
    c_pair = pair["cphi"] / (2 * math.sqrt(pair["zc"] * pair["za"]))
    c_bg = bg["cphi"] / 2
    return (2 * i * (pair["b0"] + pair["b1"] * g(x)) + z * z * i * bg["b1"] * gprime(x)
            + 2 * i * i * c_pair + z * i * i * c_bg)


def ion_parameters(z, pair, bg, imax):
    """B(0), B(1), C of the single-ion equation by linear least squares against
    trace_ln_gamma over 0 < I <= imax, and the largest |error| in ln(gamma)."""
    rows = []
    for k in range(1, 61):
        i = imax * k / 60
        x = 2 * math.sqrt(i)
        rows.append(([i, 1 - (1 + x - x * x / 2) * math.exp(-x), i * i], trace_ln_gamma(z, pair, bg, i)))
    ata = [[sum(a[p] * a[q] for a, _ in rows) for q in range(3)] for p in range(3)]
    aty = [sum(a[p] * y for a, y in rows) for p in range(3)]
    b0, b1, cc = solve3(ata, aty)
    worst = max(abs(a[0] * b0 + a[1] * b1 + a[2] * cc - y) for a, y in rows)
    return b0, b1, cc, worst


# ------------------------------------------------------------------------------- sources


def read_pm73(path):
    salts = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            cat, an = row["cation"], row["anion"]
            z_an = abs(int(row["z_anion"]))
            key = (cat, norm_anion(an, z_an))
            salts[key] = {
                "cation": cat, "anion": an,
                "zc": int(row["z_cation"]), "za": z_an,
                "nc": int(row["nu_cation"]), "na": int(row["nu_anion"]),
                "b0": float(row["beta0"]), "b1": float(row["beta1"]), "cphi": float(row["Cphi"]),
                "b0_text": row["beta0"], "b1_text": row["beta1"], "cphi_text": row["Cphi"],
            }
    return salts


def norm_anion(an, z):
    an = {"CNS": "SCN"}.get(an, an)
    if an == "Fe(CN)6":
        an = "Fe(CN)6[%d-]" % z
    return an


def read_limits(path):
    limits = {}
    with open(path, newline="") as f:
        for row in csv.DictReader(f):
            cat = row["cation"].replace("(II)", "").replace("(III)", "")
            limits[(cat, row["anion"])] = row["max_molality"]
    return limits


def number_text(text):
    v = float(text)
    return ("%d" % v) if v == int(v) else repr(v)


POLYATOMIC_CATIONS = {"NH4", "UO2"}


def part(ion, count):
    """An ion's part of a salt formula: Mg, (NH4)2, (ClO4)2, Cl3."""
    if count == 1:
        return ion
    capitals = sum(1 for ch in ion if ch.isupper())
    needs = capitals > 1 or any(ch.isdigit() or ch == "(" for ch in ion) or ion in POLYATOMIC_CATIONS
    return ("(%s)%d" % (ion, count)) if needs else ("%s%d" % (ion, count))


def formula(s):
    anion = s["anion"]
    return part(s["cation"], s["nc"]) + part(anion, s["na"])


def ion_label(name, z, sign):
    return name + (sign if z == 1 else "(%d%s)" % (z, sign))


# ----------------------------------------------------------------------------- output


HEADER = """\
< ELS_input.txt - salt and ion-interaction data of Electrolytes, 25 C >
< Written by tools/make_els_input.py from the public sources named below; do not edit by hand. >
<  >
< SALT SECTION: name, b, De, S, m max LTL, beta0, beta1, Cphi, m max Pitzer (mol/kg). >
< Lines holding angle brackets are comments; a line holding an opening brace followed by >
< two digits, z+ and |z-|, sets the charges of the salts below it. >
<  >
< Pitzer-Mayorga beta0, beta1, Cphi: K. S. Pitzer and G. Mayorga, J. Phys. Chem. 77 (1973) >
< 2300-2308, tables I, VI, VIII, IX, unscaled to the parameters of the salt; alpha = 2, b = 1.2. >
< Transcribed from file pm73_single_salt_25C.csv of the shared sources, taken from PM73_funcs.py >
< of the pytzer project by M. P. Humphreys, commit bb9f57e, MIT licence at that commit. >
< m max Pitzer: Pitzer and Mayorga's own upper molalities could not be cited from an available >
< source. Each salt carries instead the upper molality of the fit of the same salt by >
< Silvester and Pitzer, as tabulated by K. S. Pitzer, Activity Coefficients in Electrolyte >
< Solutions, 2nd ed., CRC Press 1991, ch. 3, tables 12 and 13, staged as >
< p91_ch3_dbeta_dT_25C.csv of the shared sources; salts without such a limit are left out. >
< Lin-Tseng-Lee b, De, S: no published table was available. They are DERIVED by tools/make_els_input.py: >
< a fit of the Lin-Tseng-Lee ln(gamma+-) and phi to the Pitzer-Mayorga values of the salt over >
< the whole range from 0.001 mol/kg to m max (20 molalities log-spaced up to m max/40, 40 evenly >
< spaced up to m max): least squares, then Lawson's reweighting towards the smallest largest >
< misfit (J. R. Rice and K. H. Usow, Math. Comp. 22 (1968) 118). The rounded values are checked >
< at 1600 molalities from 0.001 mol/kg to m max; a salt whose fit misses ln(gamma+-) or phi by >
< more than %(lim)s anywhere in that range has 0 in these fields, which means no Lin-Tseng-Lee data. >
< The comment after each salt gives the largest misfit of that check, |d ln g| in ln(gamma+-) >
< and |d phi| in phi, over 0.001 mol/kg to m max. >
"""

ION_HEADER = """\
<
ION-INTERACTION SECTION. Rows: ion, charge, B(0), B(1), C, m max (ionic strength, mol/kg).
A row whose third cell holds a background in braces starts that background's block.
Derived by tools/make_els_input.py from the Pitzer-Mayorga parameters above, with Pitzer's
equations for a trace ion in a 1-1 background (K. S. Pitzer, Activity Coefficients in
Electrolyte Solutions, 2nd ed., CRC Press 1991, ch. 3), mixing terms theta and psi neglected:
B(0), B(1), C are the linear least-squares representation of that ln(gamma) over 0 < I <= m max
(exact for the background's own ions: B(0) = 2 beta0, B(1) = beta1/2, C = 1.5 Cphi); ions whose
representation misses ln(gamma) by more than 0.01 are left out. The largest |error| in ln(gamma)
is given after each row. m max: the smaller of the ionic strengths at the upper molalities of the
ion's salt with the background's counter-ion and of the background salt.
>
"""

MOLAR_HEADER = """\
<
MOLAR-SCALE CONSTANTS k1, k2 of a background, row = background name, k1, k2.
k1: molar mass of the salt, g/mol (IUPAC standard atomic weights).
k2: least-squares slope, kg/mol, of (c/m - 0.998 + 0.001 k1 c) against c at 25 C, from the
specific volumes of NaCl solutions of P. S. Z. Rogers and K. S. Pitzer, J. Phys. Chem. Ref.
Data 11 (1982) 15, 0.1 to 5 mol/kg. Backgrounds without published density data used here
have no row (no molar scale).
>
"""

# Specific volume of NaCl(aq), cm3/g, 25 C, 1 bar, at these molalities (Rogers & Pitzer 1982).
NACL_SPECIFIC_VOLUME = [
    (0.100, 0.998834), (0.250, 0.992832), (0.500, 0.983185), (0.750, 0.973932),
    (1.000, 0.965038), (2.000, 0.932590), (3.000, 0.904339), (4.000, 0.879457),
    (5.000, 0.857301),
]
MOLAR_MASS = {"NaCl": 22.98976928 + 35.453}


def molar_constants_nacl():
    k1 = MOLAR_MASS["NaCl"]
    num = den = 0.0
    for m, v in NACL_SPECIFIC_VOLUME:
        rho = 1.0 / v                             # kg/l
        c = m * rho / (1 + 0.001 * m * k1)        # mol/l
        y = c / m - 0.998 + 0.001 * k1 * c
        num += y * c
        den += c * c
    return k1, num / den


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--sources", required=True, help="folder holding pitzer/")
    ap.add_argument("--report", action="store_true", help="print the fit quality to stderr")
    args = ap.parse_args()
    pm73 = read_pm73(os.path.join(args.sources, "pitzer", "pm73_single_salt_25C.csv"))
    limits = read_limits(os.path.join(args.sources, "pitzer", "p91_ch3_dbeta_dT_25C.csv"))

    out = [HEADER % {"lim": FIT_LIMIT}]
    report = []
    shipped = {}
    groups = {}
    for key, s in pm73.items():
        if key not in limits:
            continue
        s["mmax_text"] = number_text(limits[key])
        s["mmax"] = float(limits[key])
        groups.setdefault((s["zc"], s["za"]), []).append(s)
        shipped[key] = s

    for charges in sorted(groups):
        out.append("{%d,%d}  < z+ = %d, |z-| = %d >\n" % (charges[0], charges[1], charges[0], charges[1]))
        for s in sorted(groups[charges], key=formula):
            p = fit_ltl(s, s["mmax"])
            b, de, sv = round(p[0], 4), round(p[1], 2), round(p[2], 5)
            dg, dp = ltl_quality(s, s["mmax"], (b, de, sv))
            ok = dg <= FIT_LIMIT and dp <= FIT_LIMIT and b > 0
            report.append("%-14s m max %-5s LTL b %.4f De %.2f S %.5f  max|dln g| %.4f max|dphi| %.4f %s"
                          % (formula(s), s["mmax_text"], b, de, sv, dg, dp, "shipped" if ok else "LEFT OUT"))
            if ok:
                ltl = "%s\t%s\t%s\t%s" % (number_text(repr(b)), number_text(repr(de)), number_text(repr(sv)), s["mmax_text"])
                note = "fit, 0.001 to %s mol/kg: max|d ln g| %.4f, max|d phi| %.4f" % (s["mmax_text"], dg, dp)
            else:
                ltl = "0\t0\t0\t0"
                note = "Lin-Tseng-Lee fit left out, 0.001 to %s mol/kg: max|d ln g| %.4f, max|d phi| %.4f" % (
                    s["mmax_text"], dg, dp)
            out.append("%s\t%s\t%s\t%s\t%s\t%s\n" % (formula(s), ltl, s["b0_text"], s["b1_text"], s["cphi_text"], s["mmax_text"]))
            out.append("< %s: %s >\n" % (formula(s), note))

    # Ion-interaction section.
    out.append("\n[pitzer\n")
    out.append(ION_HEADER)
    for bg_key in [("Na", "ClO4"), ("Na", "Cl")]:
        bg = shipped[bg_key]
        bg_name = formula(bg)
        bg_imax = bg["mmax"]
        out.append("\t\t{%s}\n" % bg_name)
        rows = []
        # Cations M paired with the background's anion X.
        for (cat, an), s in sorted(shipped.items()):
            if an != bg["anion"] or s["za"] != 1:
                continue
            pair_imax = 0.5 * (s["nc"] * s["zc"] ** 2 + s["na"] * s["za"] ** 2) * s["mmax"]
            imax = min(bg_imax, pair_imax)
            b0, b1, cc, worst = ion_parameters(s["zc"], s, bg, imax)
            rows.append((ion_label(cat, s["zc"], "+"), "+%d" % s["zc"], b0, b1, cc, imax, worst))
        # Anions Y paired with the background's cation N.
        for (cat, an), s in sorted(shipped.items()):
            if cat != bg["cation"] or s["zc"] != 1:
                continue
            pair_imax = 0.5 * (s["nc"] * s["zc"] ** 2 + s["na"] * s["za"] ** 2) * s["mmax"]
            imax = min(bg_imax, pair_imax)
            b0, b1, cc, worst = ion_parameters(s["za"], s, bg, imax)
            rows.append((ion_label(s["anion"], s["za"], "-"), "-%d" % s["za"], b0, b1, cc, imax, worst))
        for name, z, b0, b1, cc, imax, worst in rows:
            report.append("ion %-10s in %-7s B0 %.5f B1 %.5f C %.6f Imax %.3g err %.1e %s"
                          % (name, bg_name, b0, b1, cc, imax, worst, "shipped" if worst <= FIT_LIMIT else "LEFT OUT"))
            if worst > FIT_LIMIT:
                continue
            out.append("%s\t%s\t%.6g\t%.6g\t%.6g\t%s\t< max|d ln g| %.1e >\n"
                       % (name, z, b0, b1, cc, number_text(repr(round(imax, 3))), worst))

    out.append("\n[ molal scale constants\n")
    out.append(MOLAR_HEADER)
    k1, k2 = molar_constants_nacl()
    out.append("NaCl\t%.3f\t%.5f\n" % (k1, k2))
    report.append("molar NaCl k1 %.3f k2 %.5f" % (k1, k2))

    sys.stdout.write("".join(out))
    if args.report:
        sys.stderr.write("\n".join(report) + "\n")


if __name__ == "__main__":
    main()
