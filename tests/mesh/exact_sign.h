/*
 * Computes the signs of the orientation and in-circle determinants without rounding.
 * exact_orientation and exact_in_circle ask integer_shift for one scale that suits all their
 * coordinates, turn each coordinate into a BigInt at that scale and evaluate the determinant with
 * BigInt arithmetic. Scaling by a positive power of two multiplies the whole determinant by a
 * positive number, so its sign is unchanged.
 */
#pragma once
// An independent exact reference for the predicate tests: every double is an
// integer times a power of two, so after scaling all coordinates by one
// common power of two a determinant becomes an integer polynomial, evaluated
// here with plain schoolbook big integers.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace nuv::test {

// Sign and magnitude in 32-bit limbs. Two rules hold between operations: the top limb is not 0,
// and zero is an empty list with negative_ false. sign() and the comparison of magnitudes rely on
// them.
class BigInt {
public:
    BigInt() = default;
    explicit BigInt(std::int64_t v) : negative_(v < 0) {
        // Negating after the conversion to unsigned also covers the smallest int64, whose
        // magnitude does not fit in an int64.
        std::uint64_t m = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        while (m != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(m));
            m >>= 32;
        }
    }

    // v * 2^shift, exactly; v must be an integer-valued double after the shift.
    static BigInt from_double(double v, int shift) {
        int e = 0;
        const double f = std::frexp(std::fabs(v), &e);  // v = f * 2^e, f in [0.5, 1)
        // A double carries 53 significant bits, so f * 2^53 is a whole number and the cast loses
        // nothing. For v = 3 and shift = 51, f is 0.75 and e is 2; the shift below is then 2 - 53
        // + 51 = 0, and the result is 0.75 * 2^53 = 3 * 2^51.
        BigInt r(static_cast<std::int64_t>(std::ldexp(f, 53)));
        r = r.shifted(e - 53 + shift);
        r.negative_ = v < 0 && !r.limbs_.empty();
        return r;
    }

    int sign() const { return limbs_.empty() ? 0 : (negative_ ? -1 : 1); }

    friend BigInt operator*(const BigInt& a, const BigInt& b) {
        BigInt r;
        if (a.limbs_.empty() || b.limbs_.empty()) return r;
        std::vector<std::uint64_t> acc(a.limbs_.size() + b.limbs_.size() + 1, 0);
        for (size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (size_t j = 0; j < b.limbs_.size(); ++j) {
                // Cannot overflow: with all three parts at their largest, (2^32 - 1)^2 + 2 * (2^32
                // - 1) is exactly 2^64 - 1.
                const std::uint64_t t = acc[i + j] + static_cast<std::uint64_t>(a.limbs_[i]) * b.limbs_[j] + carry;
                acc[i + j] = t & 0xffffffffu;
                carry = t >> 32;
            }
            // Earlier rows have not reached this place, so it still holds 0 and the sum stays
            // within 32 bits.
            acc[i + b.limbs_.size()] += carry;
        }
        for (std::uint64_t v : acc) r.limbs_.push_back(static_cast<std::uint32_t>(v));
        r.trim();
        r.negative_ = a.negative_ != b.negative_;
        return r;
    }

    friend BigInt operator+(const BigInt& a, const BigInt& b) {
        if (a.negative_ == b.negative_) {
            BigInt r = add_magnitudes(a, b);
            r.negative_ = a.negative_ && !r.limbs_.empty();
            return r;
        }
        // With opposite signs the smaller magnitude is taken from the larger, whose sign wins: 5 +
        // (-7) gives 7 - 5 = 2, made negative. Equal magnitudes leave no limbs, and the sign is
        // then cleared.
        const bool a_larger = compare_magnitudes(a, b) >= 0;
        BigInt r = a_larger ? sub_magnitudes(a, b) : sub_magnitudes(b, a);
        r.negative_ = (a_larger ? a.negative_ : b.negative_) && !r.limbs_.empty();
        return r;
    }

    friend BigInt operator-(const BigInt& a, const BigInt& b) {
        BigInt nb = b;
        nb.negative_ = !b.negative_ && !b.limbs_.empty();
        return a + nb;
    }

private:
    BigInt shifted(int bits) const {  // only left shifts arise with a common scale
        BigInt r;
        // Whole limbs are moved by putting zeros below, the rest bit by bit. Shifting 0x80000001
        // by 36 gives one zero limb, then 0x00000010, and the carry 0x8 on top.
        const int words = bits / 32, rest = bits % 32;
        r.limbs_.assign(static_cast<size_t>(words), 0);
        std::uint32_t carry = 0;
        for (std::uint32_t limb : limbs_) {
            // A rest of 0 is handled apart because shifting a 32-bit value by 32 is undefined.
            r.limbs_.push_back(rest == 0 ? limb : (limb << rest) | carry);
            carry = rest == 0 ? 0 : limb >> (32 - rest);
        }
        if (carry != 0) r.limbs_.push_back(carry);
        r.trim();
        return r;
    }
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    static int compare_magnitudes(const BigInt& a, const BigInt& b) {
        // More limbs means a larger magnitude only because both numbers are trimmed.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }
    static BigInt add_magnitudes(const BigInt& a, const BigInt& b) {
        BigInt r;
        std::uint64_t carry = 0;
        for (size_t i = 0; i < std::max(a.limbs_.size(), b.limbs_.size()); ++i) {
            const std::uint64_t t = carry + (i < a.limbs_.size() ? a.limbs_[i] : 0) + (i < b.limbs_.size() ? b.limbs_[i] : 0);
            r.limbs_.push_back(static_cast<std::uint32_t>(t));
            carry = t >> 32;
        }
        if (carry != 0) r.limbs_.push_back(static_cast<std::uint32_t>(carry));
        return r;
    }
    static BigInt sub_magnitudes(const BigInt& a, const BigInt& b) {  // |a| >= |b|
        BigInt r;
        std::int64_t borrow = 0;
        for (size_t i = 0; i < a.limbs_.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(a.limbs_[i]) - borrow - (i < b.limbs_.size() ? b.limbs_[i] : 0);
            borrow = t < 0;
            // Borrows 2^32 from the next limb. For 2^32 - 1 the low limb becomes 0xffffffff and
            // the high limb 1 - 1 = 0, which trim then removes.
            if (t < 0) t += std::int64_t{1} << 32;
            r.limbs_.push_back(static_cast<std::uint32_t>(t));
        }
        r.trim();
        return r;
    }

    std::vector<std::uint32_t> limbs_;  // magnitude, least significant first
    bool negative_ = false;
};

// The power of two that makes every value an integer.
inline int integer_shift(std::initializer_list<double> values) {
    int shift = 0;
    for (double v : values) {
        if (v == 0.0) continue;
        int e = 0;
        std::frexp(v, &e);
        // A value with exponent e becomes whole once multiplied by 2^(53 - e): 53 for 0.5, 51 for
        // 3. The largest need decides for all.
        shift = std::max(shift, 53 - e);
    }
    return shift;
}

// Positive when a, b, c turn counterclockwise with y upwards, negative when clockwise, 0 when they
// lie on one line. For (0, 0), (1, 0), (0, 1) it is 0 * -1 - (-1 * 1) = 1.
inline int exact_orientation(double ax, double ay, double bx, double by, double cx, double cy) {
    const int s = integer_shift({ax, ay, bx, by, cx, cy});
    auto I = [s](double v) { return BigInt::from_double(v, s); };
    return ((I(ax) - I(cx)) * (I(by) - I(cy)) - (I(ay) - I(cy)) * (I(bx) - I(cx))).sign();
}

// Positive when d lies inside the circle through a, b, c taken counterclockwise; clockwise order
// flips the sign, and 0 means all four lie on one circle or line. For a = (1, 0), b = (0, 1), c =
// (-1, 0) and d at the origin, each lift is 1 and the sum is 1 + 0 + 1 = 2.
inline int exact_in_circle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const int s = integer_shift({ax, ay, bx, by, cx, cy, dx, dy});
    auto I = [s](double v) { return BigInt::from_double(v, s); };
    const BigInt adx = I(ax) - I(dx), ady = I(ay) - I(dy);
    const BigInt bdx = I(bx) - I(dx), bdy = I(by) - I(dy);
    const BigInt cdx = I(cx) - I(dx), cdy = I(cy) - I(dy);
    const BigInt alift = adx * adx + ady * ady, blift = bdx * bdx + bdy * bdy, clift = cdx * cdx + cdy * cdy;
    return (alift * (bdx * cdy - cdx * bdy) + blift * (cdx * ady - adx * cdy) + clift * (adx * bdy - bdx * ady)).sign();
}

}  // namespace nuv::test
