// An independent reader on the writer's files: mdb-reader must list the tables (the
// catalog only as a system table), report no password and give back every row exactly,
// "" and NULL apart. Usage: node mdb_reader_check.mjs NODE_PREFIX FILE.mdb EXPECTED.json
import { readFileSync } from 'fs';
import assert from 'assert/strict';

const [prefix, file, expectedFile] = process.argv.slice(2);
const MDBReader = (await import(`${prefix}/node_modules/mdb-reader/lib/node/index.js`)).default;
const expected = JSON.parse(readFileSync(expectedFile, 'utf8'));
const reader = new MDBReader(readFileSync(file));

const names = expected.map((t) => t.name);
assert.deepEqual(reader.getTableNames(), names);
assert.deepEqual(reader.getTableNames({ systemTables: true }), ['MSysObjects', ...names]);
assert.equal(reader.getPassword(), null);

for (const t of expected) {
    const table = reader.getTable(t.name);
    assert.equal(table.rowCount, t.rows.length, `${t.name}: row count`);
    assert.deepEqual(table.getColumnNames(), t.columns, `${t.name}: columns`);
    const data = table.getData();
    t.rows.forEach((row, r) => {
        t.columns.forEach((c, i) => {
            assert.deepEqual(data[r][c], row[i], `${t.name}, row ${r + 1}, ${c}`);
        });
    });
}
console.log(`${file}: ${expected.length} tables read back`);
