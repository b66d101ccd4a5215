// What the comparison, spread and ladder views share: a select and a form's row.
"use strict";

const TuningKit = {
    // A select of items with the chosen index, calling onChange(index).
    select(id, items, chosen, onChange) {
        const select = Page.make("select", {id});
        items.forEach((item, i) => select.append(Page.make("option", {value: String(i), text: item.replace(/\s+/g, " ")})));
        select.value = String(chosen);
        select.addEventListener("change", () => onChange(Number(select.value)));
        return select;
    },

    // A label and its control, one row of a form.
    row(id, text, control) {
        return Page.make("div", {class: "form-row"}, Page.make("label", {for: id, text}), control);
    },
};
