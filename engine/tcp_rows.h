#pragma once
// The raw TCP table the engine shares between the change test, the closing of connections and
// the filter pass, and the lookup of a netstat record's row by its endpoints.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/connection_record.h"
#include "platform/host/tcp_table.h"

namespace qv::engine {

// The engine's row buffer, as the last FillTcpRowBuffer left it.
std::vector<host::TcpRow>& TcpRowBuffer();
// Refills the buffer from the host (every row there is); empty when the table cannot be read.
// Returns the row count.
int FillTcpRowBuffer();

// A digest of the rows as a set (their order does not count): equal tables give equal digests,
// and a table where one connection closed while another opened almost surely gives another.
uint64_t TcpTableDigest(const std::vector<host::TcpRow>& rows);

// What a reader that only watches the table's row count remembers of its last read: the host's
// table stamp taken just before it (nullopt: none), and the tick (milliseconds) it was taken at.
struct TcpTableMark {
    std::optional<uint64_t> stamp;
    int64_t tickMs = 0;
};
// Such a reader reads the table at least this often while the stamp stays: the stamp may miss a
// change (a half-open incoming connection).
constexpr int64_t kTcpTableRecheckMs = 1000;
// Whether a reader of the row count must read the table now. False while the host's stamp is the
// one taken before the last read, less than kTcpTableRecheckMs ago, and force is false. Otherwise
// true, and mark takes the stamp and tick of now: the caller reads the table next.
bool TcpTableReadDue(TcpTableMark& mark, bool force);

// The row of rows whose local and remote address and port are the record's, preferring one in
// the record's state. Addresses that are not dotted are looked up by name; ports must be
// numbers. Nothing when no row matches (the connection is gone, or the record cannot be read).
std::optional<host::TcpRow> FindTcpRow(const ConnectionRecord& record, const std::vector<host::TcpRow>& rows);

// FindTcpRow over a fresh read of the host's table.
std::optional<host::TcpRow> TcpRowOf(const ConnectionRecord& record);

}  // namespace qv::engine
