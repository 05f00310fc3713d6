// Each line that ends in "listed" is a choice between adapters the check must list; no
// other line may be listed. "CGA" in a comment is not one.
bool a(pc::Adapter x) { return x == pc::Adapter::Cga; }  // listed
bool b(pc::Adapter x) { return pc::Adapter::Ega != x; }  // listed
auto c(bool wide) { return wide ? pc::Adapter::Cga : pc::Adapter::Ega; }  // listed
void d(const pc::Machine& m) { switch (m.adapter()) {  // listed
    case pc::Adapter::Ega: break;  // listed
  }
}
int e(bool is_cga) { return is_cga ? 4 : 8; }  // listed
bool f(std::string_view w) { return w == "CGA"; }  // listed
std::string g() { return "soccer-ega"; }  // listed
// Not choices: a table by adapter, a lookup, a switch on something of the adapter's.
constexpr pc::PerAdapter<int> kTable{{pc::Adapter::Ega, 1}, {pc::Adapter::Cga, 2}};
int h(pc::Adapter x) { return kTable[x]; }
void i(pc::Adapter adapter) { switch (pc::describe(adapter).font) { default: break; } }
const pc::Adapter kBuild = pc::Adapter::Cga;
