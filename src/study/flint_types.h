// SPDX-FileCopyrightText: 2026 The Grafici maintainers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// FLINT's and Arb's C types as values: each initialises its object when made
// and clears it when it ends, also when an exception passes; copies are
// deep. get() is what the C functions take.

#include <arb.h>
#include <arb_poly.h>
#include <flint/fmpq.h>
#include <flint/fmpq_poly.h>
#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <flint/fmpz_vec.h>
#include <flint/nmod_poly.h>

namespace grafici::study {

// Ops names the C type and its init, clear and set functions.
template <typename Ops>
class FlintValue {
 public:
  using Struct = typename Ops::Struct;
  FlintValue() { Ops::Init(value_); }
  ~FlintValue() { Ops::Clear(value_); }
  FlintValue(const FlintValue& other) {
    Ops::Init(value_);
    Ops::Set(value_, other.value_);
  }
  FlintValue& operator=(const FlintValue& other) {
    Ops::Set(value_, other.value_);
    return *this;
  }
  FlintValue(FlintValue&& other) noexcept {
    Ops::Init(value_);
    Ops::Swap(value_, other.value_);
  }
  FlintValue& operator=(FlintValue&& other) noexcept {
    Ops::Swap(value_, other.value_);
    return *this;
  }
  Struct* get() { return value_; }
  const Struct* get() const { return value_; }

 private:
  Struct value_[1];
};

// The C functions are static inline in some of the headers: the traits keep
// them out of the types' names.
#define GRAFICI_FLINT_OPS(Name, Type, prefix)                       \
  struct Name##Ops {                                                \
    using Struct = Type;                                            \
    static void Init(Type* v) { prefix##_init(v); }                 \
    static void Clear(Type* v) { prefix##_clear(v); }               \
    static void Set(Type* v, const Type* w) { prefix##_set(v, w); } \
    static void Swap(Type* v, Type* w) { prefix##_swap(v, w); }     \
  };                                                                \
  using Name = FlintValue<Name##Ops>;

GRAFICI_FLINT_OPS(Fmpz, fmpz, fmpz)
GRAFICI_FLINT_OPS(Fmpq, fmpq, fmpq)
GRAFICI_FLINT_OPS(FmpzPoly, fmpz_poly_struct, fmpz_poly)
GRAFICI_FLINT_OPS(FmpqPoly, fmpq_poly_struct, fmpq_poly)
GRAFICI_FLINT_OPS(Arb, arb_struct, arb)
GRAFICI_FLINT_OPS(Arf, arf_struct, arf)
GRAFICI_FLINT_OPS(ArbPoly, arb_poly_struct, arb_poly)
#undef GRAFICI_FLINT_OPS

// A factorisation over the integers (fmpz_poly_factor), not copied.
class FmpzPolyFactor {
 public:
  FmpzPolyFactor() { fmpz_poly_factor_init(value_); }
  ~FmpzPolyFactor() { fmpz_poly_factor_clear(value_); }
  FmpzPolyFactor(const FmpzPolyFactor&) = delete;
  FmpzPolyFactor& operator=(const FmpzPolyFactor&) = delete;
  fmpz_poly_factor_struct* get() { return value_; }
  const fmpz_poly_factor_struct* get() const { return value_; }

 private:
  fmpz_poly_factor_t value_;
};

// A polynomial modulo `modulus` (nmod_poly), not copied.
class NmodPoly {
 public:
  explicit NmodPoly(mp_limb_t modulus) { nmod_poly_init(value_, modulus); }
  ~NmodPoly() { nmod_poly_clear(value_); }
  NmodPoly(const NmodPoly&) = delete;
  NmodPoly& operator=(const NmodPoly&) = delete;
  nmod_poly_struct* get() { return value_; }
  const nmod_poly_struct* get() const { return value_; }

 private:
  nmod_poly_t value_;
};

// `length` integers, all 0 at first (_fmpz_vec_init), not copied.
class FmpzVec {
 public:
  explicit FmpzVec(slong length) : value_(_fmpz_vec_init(length)), length_(length) {}
  ~FmpzVec() { _fmpz_vec_clear(value_, length_); }
  FmpzVec(const FmpzVec&) = delete;
  FmpzVec& operator=(const FmpzVec&) = delete;
  fmpz* get() { return value_; }
  const fmpz* get() const { return value_; }

 private:
  fmpz* value_;
  slong length_;
};

}  // namespace grafici::study
