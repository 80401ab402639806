#pragma once

// The firm's texts a new installation starts with, until the company details are typed in.
namespace firmdefaults {

constexpr const char* Name = "YOUR HOSPITAL NAME";
constexpr const char* Address2 = "Hospital Road";
constexpr const char* Address3 = "Your City";

} // namespace firmdefaults
